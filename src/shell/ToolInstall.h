// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <string_view>

// How to install each Arduino tool, as Check Setup and the upload tell it.
inline constexpr std::string_view kInstallCli =
    "arduino-cli (into ~/.local/bin, see https://arduino.github.io/arduino-cli/) and its AVR "
    "core (arduino-cli core install arduino:avr)";
inline constexpr std::string_view kInstallIde1 =
    "Debian's arduino package (sudo apt install arduino)";
inline constexpr std::string_view kInstallCore = "arduino-cli core install arduino:avr";
inline constexpr std::string_view kInstallAvrdude =
    "Debian's avrdude package (sudo apt install avrdude)";
