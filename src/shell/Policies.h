// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <array>
#include <string_view>

// Whether a page saves its settings after a Generate (stored as RegistrySavePrompt).
enum class SavePolicy { Always, Ask, Never };

// Whether a Generate starts the IDE on the new sketch (stored as LaunchArduino).
enum class LaunchPolicy { Always, Ask, Never };

// Which libraries the window is built for (stored as DevelopmentLibraries).
enum class LibraryMode { Standard, Development };

// Which board an upload compiles for (stored as UploadBoard): the one the
// bootloader's speed and the chip's signature tell, or one chosen.
enum class BoardChoice { Detect, Uno, Diecimila };

// The Settings dialog's names of the board choices, by stored position.
inline constexpr std::array<std::string_view, 3> kBoardChoiceLabels{
    "Detect", "Arduino Uno (115200 baud bootloader)",
    "Arduino Duemilanove, Nano or Pro (57600 baud bootloader)"};

// What a launch step follows: a Generate (by the launch policy) or the Launch
// button (always).
enum class LaunchTrigger { Generate, LaunchButton };
