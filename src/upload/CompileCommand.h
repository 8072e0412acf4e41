// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <string>
#include <string_view>

#include "upload/ToolCommand.h"

// The ways to compile a sketch, in the order they are preferred.
enum class CompilerKind { ArduinoCli, Ide1 };

// The compiler found: which kind and its program's full path.
struct Compiler {
    CompilerKind kind = CompilerKind::ArduinoCli;
    std::string program;
};

// What one compile works on.
struct CompileInputs {
    std::string sketchFile;        // the sketch's main file, full path
    std::string sketchbookFolder;  // the sketchbook, whose libraries folder holds the libraries
    std::string buildFolder;       // the private folder the outputs go to
    std::string_view fqbn;         // the board compiled for
};

// The compile of the sketch into the build folder:
//   arduino-cli compile --fqbn BOARD --libraries SKETCHBOOK/libraries
//       --output-dir BUILD SKETCH-FOLDER
//   arduino --verify --board BOARD --pref build.path=BUILD
//       --pref sketchbook.path=SKETCHBOOK SKETCH-FILE
ToolCommand CompileCommand(const Compiler& compiler, const CompileInputs& inputs);
