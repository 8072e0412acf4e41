// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <optional>
#include <string>
#include <string_view>

#include "shell/ToolInstall.h"
#include "upload/CompileCommand.h"
#include "upload/FlashCommand.h"

// The tools an upload runs, as found on this computer.
struct UploadTools {
    std::optional<Compiler> compiler;
    std::optional<Avrdude> avrdude;
};

// What to install before an upload can run, as Check Setup says it.
inline const std::string kNoCompilerSentence =
    "There is no way to compile the sketch: install " + std::string(kInstallCli) + ", or " +
    std::string(kInstallIde1) + "; see Help > Check Setup.";
inline const std::string kNoAvrdudeSentence = "avrdude is not installed: install " +
                                              std::string(kInstallAvrdude) +
                                              "; see Help > Check Setup.";

// What to install before an upload can run; empty when the tools are there.
std::string MissingToolSentence(const UploadTools& tools);
