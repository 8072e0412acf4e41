// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <optional>
#include <string>
#include <string_view>
#include <vector>

// The compiler names its outputs after the sketch's main file, extension
// included: TW_010227_1003.ino.hex, and its twin with the bootloader,
// TW_010227_1003.ino.with_bootloader.hex, which is never flashed (the
// bootloader stays as it is).

// The application hex among the files of the compiler's output folder:
// exactly "<main file>.hex"; nothing when the compiler wrote none.
std::optional<std::string> ChooseApplicationHex(const std::vector<std::string>& files,
                                                std::string_view mainFile);

// Why there is nothing to flash after a compile that reported success.
std::string NoApplicationHexSentence(std::string_view mainFile);
