// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <optional>
#include <string>
#include <string_view>

// The user's known folders and the programs the system can find.
class SystemFolders {
public:
    virtual ~SystemFolders() = default;

    // Where per-user programs are installed, created when missing.
    virtual std::optional<std::string> ProgramFiles() = 0;

    // The folder that holds the user's Arduino sketchbook.
    virtual std::optional<std::string> Documents() = 0;

    // The user's home folder, where the Arduino tools keep their own files
    // (~/.arduino15) and user programs are installed (~/.local/bin).
    virtual std::optional<std::string> Home() = 0;

    // The full path of an executable found on the program search path.
    virtual std::optional<std::string> FindProgram(std::string_view name) = 0;

    // The full path of this program's own executable.
    virtual std::string SelfExecutable() = 0;
};
