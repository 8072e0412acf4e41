// SPDX-License-Identifier: GPL-3.0-or-later
#include "support/TempDir.h"

#include <stdlib.h>

#include <filesystem>
#include <fstream>
#include <sstream>
#include <stdexcept>

namespace fs = std::filesystem;

// Gives tests a temporary folder of their own and helpers to fill it and describe its contents.
// mkdtemp replaces the X's in place with a unique suffix, so the string must be writable and holds
// the real path afterwards.
TempDir::TempDir() {
    std::string pattern = (fs::temp_directory_path() / "twgen-test-XXXXXX").string();
    if (!mkdtemp(pattern.data())) {
        throw std::runtime_error("cannot create a temporary folder");
    }
    path_ = pattern;
}

TempDir::~TempDir() {
    std::error_code error;
    fs::permissions(path_, fs::perms::owner_all, fs::perm_options::add, error);
    for (const auto& entry : fs::recursive_directory_iterator(path_, error)) {
        if (entry.is_directory(error)) {
            // A test may have taken permissions away. They are restored before the iterator steps
            // into the folder, so that it can be listed and emptied. Errors go into a code, as a
            // destructor must not throw.
            fs::permissions(entry.path(), fs::perms::owner_all, fs::perm_options::add, error);
        }
    }
    fs::remove_all(path_, error);
}

std::string TempDir::operator/(std::string_view name) const {
    return path_ + "/" + std::string(name);
}

void WriteFile(const std::string& path, std::string_view bytes) {
    fs::create_directories(fs::path(path).parent_path());
    std::ofstream out(path, std::ios::binary | std::ios::trunc);
    out.write(bytes.data(), static_cast<std::streamsize>(bytes.size()));
}

std::string ReadFile(const std::string& path) {
    std::ifstream in(path, std::ios::binary);
    std::ostringstream text;
    text << in.rdbuf();
    return text.str();
}

std::map<std::string, std::string> FolderContents(const std::string& folder) {
    std::map<std::string, std::string> contents;
    std::error_code error;
    for (const auto& entry : fs::directory_iterator(folder, error)) {
        const std::string name = entry.path().filename().string();
        // Links are tested first, because is_regular_file follows them and would report the target
        // instead.
        if (entry.is_symlink()) {
            contents[name] = "link to " + fs::read_symlink(entry.path()).string();
        } else if (entry.is_regular_file()) {
            contents[name] = "file " + ReadFile(entry.path());
        } else {
            contents[name] = "other";
        }
    }
    return contents;
}

std::map<std::string, std::string> FolderTree(const std::string& folder) {
    std::map<std::string, std::string> tree;
    for (const auto& [name, entry] : FolderContents(folder)) {
        tree[name] = entry;
        // Folders appear as "other": "sub" holding "a" gives "sub" and "sub/a". Anything else so
        // labelled cannot be listed and adds nothing. A file's entry starts with "file ", so its
        // bytes cannot be mistaken for this label.
        if (entry == "other") {
            for (const auto& [inner, innerEntry] : FolderTree(folder + "/" + name)) {
                tree[name + "/" + inner] = innerEntry;
            }
        }
    }
    return tree;
}
