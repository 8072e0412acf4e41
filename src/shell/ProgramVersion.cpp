// SPDX-License-Identifier: GPL-3.0-or-later
#include "shell/ProgramVersion.h"

#include "BuildVersion.h"

std::string ProgramVersion() {
    return TWGEN_VERSION_TEXT;
}
