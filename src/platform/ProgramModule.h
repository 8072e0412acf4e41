// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <string>

// Loads a module of this program (a shared object loaded only when it is
// needed), looked for beside the program (the build tree), then in the
// program's module folder (installed), then where the system's loader looks
// (LD_LIBRARY_PATH, which the tests set). A module stays loaded until the
// program ends. Null, with the loader's reason in error, when it cannot be
// loaded.
void* LoadProgramModule(const std::string& name, std::string& error);
