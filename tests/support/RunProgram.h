// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <map>
#include <string>
#include <vector>

// What a finished run of a program printed and returned.
struct ProgramResult {
    int status = -1;
    std::string out;
    std::string err;
};

// Runs the program with the arguments and the environment changes (an empty
// value removes the variable), standard input closed, and waits for it.
ProgramResult RunProgram(const std::string& program, const std::vector<std::string>& arguments,
                         const std::map<std::string, std::string>& environment = {});
