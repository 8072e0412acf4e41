// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <sys/types.h>

#include <functional>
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

// Starts the program as RunProgram does, its standard output and error into
// the two files, and returns its process id (negative when it could not be
// started); beforeExec runs in the child just before the program replaces it.
pid_t StartProgram(const std::string& program, const std::vector<std::string>& arguments,
                   const std::map<std::string, std::string>& environment,
                   const std::string& outPath, const std::string& errPath,
                   const std::function<void()>& beforeExec = {});
