// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <chrono>

#include "shell/ProcessRunner.h"

// Runs tools with fork and exec: each in a process group of its own (so that
// ending the group ends what the tool started too), standard input from
// /dev/null, standard output and error into one pipe, no open file of ours
// beyond those three. A group is ended with SIGTERM, then SIGKILL after the
// grace, and waited for until none of it runs (a member SIGKILL cannot end
// at once is not waited for past the grace).
class PosixProcessRunner : public ProcessRunner {
public:
    static constexpr std::chrono::milliseconds kDefaultGrace{1000};

    explicit PosixProcessRunner(std::chrono::milliseconds grace = kDefaultGrace);

    RunResult Run(const RunRequest& request) override;

private:
    std::chrono::milliseconds grace_;
};
