// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <string>
#include <string_view>

// The one sentence for a compile that failed, from the compiler's output
// (standard output and error as they came):
// - a header the compiler could not find ("fatal error: X.h: No such file or
//   directory"): "The sketch needs X.h, which is not installed. Put its
//   library in ~/Arduino/libraries (see Help > Check Setup).";
// - arduino-cli without its AVR core: how to install it;
// - else the compiler's first error line: a diagnostic ("...: error: ...")
//   before the tool's own closing line ("Error during build: ...");
// - else its first line; empty when it wrote nothing.
std::string CompileFailureSentence(std::string_view output);
