// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <map>
#include <set>
#include <string>
#include <vector>

#include "support/RunProgram.h"

// A run of a program and the files it had mapped as it ended.
struct MappedRun {
    ProgramResult result;
    std::set<std::string> files;  // every file in its memory map: the program, libraries, modules
};

// Runs the program as RunProgram does, traced, and reads its memory map
// (/proc/<pid>/maps) when it is about to end.
MappedRun RunProgramMapped(const std::string& program, const std::vector<std::string>& arguments,
                           const std::map<std::string, std::string>& environment = {});
