// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include "shell/ProcessLauncher.h"

// Starts programs detached from this process (its own session, reaped at once),
// from an argument vector and with no open file of ours beyond the standard
// three, reporting a program that could not be executed.
class PosixProcessLauncher : public ProcessLauncher {
public:
    bool Start(const std::string& program, const std::vector<std::string>& arguments,
               const std::string& workingFolder) override;
};
