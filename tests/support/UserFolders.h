// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <string>

#include "support/TempDir.h"

// Points HOME and PATH at fresh folders for one test and puts them back after.
class UserFolders {
public:
    UserFolders();
    ~UserFolders();
    UserFolders(const UserFolders&) = delete;
    UserFolders& operator=(const UserFolders&) = delete;

    std::string home() const { return root_ / "home"; }
    std::string bin() const { return root_ / "bin"; }
    std::string ideFolder() const { return home() + "/.local/opt/Tidewarden Controller"; }
    std::string sketchbook() const { return home() + "/Arduino"; }

    // Writes an IDE stand-in (named "arduino" unless told) into folder that
    // records its working folder and arguments, one a line, in the file at record.
    static void WriteIdeStandIn(const std::string& folder, const std::string& record,
                                const std::string& name = "arduino");

private:
    TempDir root_;
    std::string oldHome_;
    std::string oldPath_;
};

// The file's text once it exists (waits up to ten seconds for a started process).
std::string WaitForFile(const std::string& path);
