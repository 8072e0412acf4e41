// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <map>
#include <string>
#include <string_view>

// A fresh folder under the test's temporary root, removed with the object.
class TempDir {
public:
    TempDir();
    ~TempDir();
    TempDir(const TempDir&) = delete;
    TempDir& operator=(const TempDir&) = delete;

    const std::string& path() const { return path_; }
    std::string operator/(std::string_view name) const;

private:
    std::string path_;
};

// Writes bytes to a file, creating its folders.
void WriteFile(const std::string& path, std::string_view bytes);
// The file's bytes; empty when it cannot be read.
std::string ReadFile(const std::string& path);

// Every entry of a folder by name: "file " and a file's bytes, "link to " and
// a link's target, or "other"; empty when the folder cannot be read.
std::map<std::string, std::string> FolderContents(const std::string& folder);

// Every entry under a folder, at any depth, by its path inside the folder, as
// FolderContents gives it; empty when the folder cannot be read.
std::map<std::string, std::string> FolderTree(const std::string& folder);
