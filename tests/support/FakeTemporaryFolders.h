// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <filesystem>
#include <optional>
#include <string>
#include <vector>

#include "shell/TemporaryFolders.h"
#include "support/TempDir.h"

// Private folders inside the test's own folder.
class FakeTemporaryFolders : public TemporaryFolders {
public:
    // Each folder is numbered by how many were made before it, so the first is build0 and the
    // second build1. Since made never shrinks, a removed folder's name is not handed out again.
    std::optional<std::string> MakePrivate(std::string& reason) override {
        // A refusal leaves both the disk and made as they were.
        if (refuse) {
            reason = "No space left on device";
            return std::nullopt;
        }
        const std::string folder = root / ("build" + std::to_string(made.size()));
        std::filesystem::create_directory(folder);
        made.push_back(folder);
        return folder;
    }
    std::optional<std::vector<std::string>> Files(const std::string& folder) override {
        std::vector<std::string> names;
        // Looks one level deep and gives bare names, subfolders included, in no promised order.
        for (const auto& entry : std::filesystem::directory_iterator(folder)) {
            names.push_back(entry.path().filename().string());
        }
        return names;
    }
    void Remove(const std::string& folder) override {
        // Recorded before deletion, so asking twice shows up as two entries.
        removed.push_back(folder);
        std::filesystem::remove_all(folder);
    }

    TempDir root;
    bool refuse = false;
    std::vector<std::string> made;
    std::vector<std::string> removed;
};
