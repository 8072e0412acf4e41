// SPDX-License-Identifier: GPL-3.0-or-later
#include "upload/UploadTools.h"

// Names one gap at a time, a missing compiler before a missing avrdude.
std::string MissingToolSentence(const UploadTools& tools) {
    if (!tools.compiler) {
        return kNoCompilerSentence;
    }
    if (!tools.avrdude) {
        return kNoAvrdudeSentence;
    }
    return {};
}
