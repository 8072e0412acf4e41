// SPDX-License-Identifier: GPL-3.0-or-later
#include "upload/UploadTools.h"

std::string MissingToolSentence(const UploadTools& tools) {
    if (!tools.compiler) {
        return std::string(kNoCompilerSentence);
    }
    if (!tools.avrdude) {
        return std::string(kNoAvrdudeSentence);
    }
    return {};
}
