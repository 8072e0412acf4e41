// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <optional>
#include <string>
#include <string_view>

#include "upload/CompileCommand.h"
#include "upload/FlashCommand.h"

// The tools an upload runs, as found on this computer.
struct UploadTools {
    std::optional<Compiler> compiler;
    std::optional<Avrdude> avrdude;
};

inline constexpr std::string_view kNoCompilerSentence =
    "There is no way to compile the sketch: install arduino-cli with its AVR core (`arduino-cli "
    "core install arduino:avr`), or the Arduino IDE 1.x (Debian package arduino); see Help > "
    "Check Setup.";
inline constexpr std::string_view kNoAvrdudeSentence =
    "avrdude is not installed: install the Debian package avrdude (see Help > Check Setup).";

// What to install before an upload can run; empty when the tools are there.
std::string MissingToolSentence(const UploadTools& tools);
