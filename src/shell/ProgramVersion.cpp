/*
 * Returns the version text that BuildVersion.h supplies as a macro.
 */
#include "shell/ProgramVersion.h"

#include "BuildVersion.h"

std::string ProgramVersion() {
    return TWGEN_VERSION_TEXT;
}
