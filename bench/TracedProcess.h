// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <string>
#include <vector>

// What one traced run of a program counted.
struct TracedRun {
    bool ok = false;              // exited with 0
    long long systemCalls = 0;    // the system calls it made from its exec on, as strace -c counts
                                  // them (the last exit, which never returns, is left out)
    long long peakKibibytes = 0;  // its own peak resident memory (VmHWM) at its end
};

// Runs the program (arguments[0], a path) under ptrace with exactly the given
// environment and its standard output in the file output, counting its
// system calls and reading its peak memory just before it ends. The tracing
// slows the run down, so its time is not measured here.
TracedRun TraceProcess(const std::vector<std::string>& arguments,
                       const std::vector<std::string>& environment, const std::string& output);
