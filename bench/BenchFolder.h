// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <stdlib.h>

#include <filesystem>
#include <string>
#include <system_error>

// A fresh folder under the temporary folder for one benchmark's files,
// removed at the end; its path is empty when it could not be made.
class BenchFolder {
public:
    BenchFolder()
        : path_((std::filesystem::temp_directory_path() / "twgen-bench-XXXXXX").string()) {
        if (!mkdtemp(path_.data())) {
            path_.clear();
        }
    }
    ~BenchFolder() {
        std::error_code error;
        std::filesystem::remove_all(path_, error);
    }
    BenchFolder(const BenchFolder&) = delete;
    BenchFolder& operator=(const BenchFolder&) = delete;

    const std::string& path() const { return path_; }

private:
    std::string path_;
};
