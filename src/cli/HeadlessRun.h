// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <ostream>
#include <string>
#include <string_view>
#include <vector>

#include "cli/CommandLine.h"
#include "program/ProgramState.h"
#include "shell/Services.h"

// One headless generation: the services, the program's records as a start
// builds them, the options, and where the written files are listed.
struct HeadlessContext {
    Services& services;
    ProgramState program;
    HeadlessOptions options;
    std::ostream& written;
    std::vector<SketchName> sketches = {};  // each sketch written, in order

    // A run's start from the switches and the store, with the IDE looked for
    // or not; neither the save question nor the launch step belongs to it.
    static HeadlessContext Start(Services& services, const CommandLine& line, IdeLookup ide,
                                 std::ostream& written);
};

// Writes one kind of file; the exit status (0 when the main file was written).
using HeadlessGenerator = int (*)(HeadlessContext& context);

// The generator of a kind, or nullptr when the kind is not known.
HeadlessGenerator FindHeadlessGenerator(std::string_view kind);

// The known kinds for a message: "a, b or c".
std::string HeadlessKinds();

// Runs `twgen --generate KIND` (with --diff: writes nothing and prints the
// differences) on the program's services, of which it only reads the store
// and never starts a process; the exit status (2 when the kind is not known).
int RunHeadless(const CommandLine& line, Services& program, std::ostream& out);
