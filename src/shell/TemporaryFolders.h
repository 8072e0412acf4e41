// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <optional>
#include <string>
#include <vector>

// Folders for work files that outlive no run: made private under the
// system's temporary folder, removed when the work is done.
class TemporaryFolders {
public:
    virtual ~TemporaryFolders() = default;

    // A new, empty folder that only the user may enter; its full path, or
    // nothing with the system's reason in reason.
    virtual std::optional<std::string> MakePrivate(std::string& reason) = 0;

    // The names of the regular files in the folder; nothing when it cannot be read.
    virtual std::optional<std::vector<std::string>> Files(const std::string& folder) = 0;

    // Removes the folder with everything in it, never following a link.
    virtual void Remove(const std::string& folder) = 0;
};
