// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <string>
#include <vector>

// A tool to run: the program and its arguments, one word each, never through
// a shell.
struct ToolCommand {
    std::string program;
    std::vector<std::string> arguments;

    bool operator==(const ToolCommand&) const = default;
};

// The command as the log shows it: its words parted by blanks, a word that a
// shell would not read as one in single quotes. For reading only; it is never run.
std::string CommandText(const ToolCommand& command);
