// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <string>

class Clock;
class Prompter;
struct ProgramState;

// The sketch a Generate would write now, built in memory (nothing is written).
struct CurrentSketch {
    std::string kind;  // "controller sketch" or "standard sketch"
    std::string text;
};

// The controller sketch from the program's records as they are, after the
// generation rules (for the library generation detected or forced), or the
// standard sketch when the window runs the standard libraries. Credentials
// are left out: they add lines, never an include, and reading them could ask
// the keyring. The standard sketch's includes do not depend on its values,
// so it is built from the defaults.
CurrentSketch BuildCurrentSketch(const ProgramState& program, Clock& clock, Prompter& prompter);
