// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <string>
#include <vector>

// Starts a detached process from an argument vector, never through a shell.
class ProcessLauncher {
public:
    virtual ~ProcessLauncher() = default;

    // Starts program with the arguments in workingFolder (empty: inherit) and does
    // not wait for it. False when it could not be started.
    virtual bool Start(const std::string& program, const std::vector<std::string>& arguments,
                       const std::string& workingFolder) = 0;
};
