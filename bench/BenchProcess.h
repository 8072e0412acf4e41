// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <string>
#include <vector>

// The strings as the null-ended pointer list exec and spawn take; they must
// outlive it.
std::vector<char*> Pointers(const std::vector<std::string>& strings);

// What one run of a program measured.
struct ProcessRun {
    bool ok = false;     // exited with 0 before the time limit
    double seconds = 0;  // from its start to its end
};

// Runs the program (arguments[0], a path) with exactly the given environment
// and its standard output in the file output, waiting at most limitSeconds
// before it is killed.
ProcessRun RunProcess(const std::vector<std::string>& arguments,
                      const std::vector<std::string>& environment, const std::string& output,
                      double limitSeconds = 60);
