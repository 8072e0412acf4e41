// SPDX-License-Identifier: GPL-3.0-or-later
#include "platform/PosixTemporaryFolders.h"

#include <stdlib.h>

#include <cerrno>
#include <cstring>
#include <filesystem>
#include <system_error>

namespace {

// $TMPDIR when it names a folder by its full path, else /tmp.
std::string TemporaryRoot() {
    const char* tmpdir = std::getenv("TMPDIR");
    // A relative value is passed over, as it would mean another folder whenever the working
    // directory changed.
    if (tmpdir && tmpdir[0] == '/') {
        std::error_code error;
        if (std::filesystem::is_directory(tmpdir, error)) {
            return tmpdir;
        }
    }
    return "/tmp";
}

}  // namespace

std::optional<std::string> PosixTemporaryFolders::MakePrivate(std::string& reason) {
    std::string path = TemporaryRoot();
    // The root is never empty, so back() is valid. Both /var/tmp and /var/tmp/ lead to
    // /var/tmp/twgen-upload- and six characters.
    if (path.back() != '/') {
        path += '/';
    }
    path += "twgen-upload-XXXXXX";
    // mkdtemp writes the chosen characters over the X's in this same buffer, so path holds the
    // real name afterwards.
    if (::mkdtemp(path.data()) == nullptr) {
        reason = std::strerror(errno);
        return std::nullopt;
    }
    return path;
}

std::optional<std::vector<std::string>> PosixTemporaryFolders::Files(const std::string& folder) {
    std::error_code error;
    std::filesystem::directory_iterator entries(folder, error);
    if (error) {
        return std::nullopt;
    }
    std::vector<std::string> names;
    for (const std::filesystem::directory_entry& entry : entries) {
        // is_regular_file follows links, so the second test is what keeps out a link to a regular
        // file.
        if (entry.is_regular_file(error) && !entry.is_symlink(error)) {
            names.push_back(entry.path().filename().string());
        }
    }
    return names;
}

void PosixTemporaryFolders::Remove(const std::string& folder) {
    std::error_code error;
    // Links inside are removed, not followed. Failure is not reported to the caller.
    std::filesystem::remove_all(folder, error);
}
