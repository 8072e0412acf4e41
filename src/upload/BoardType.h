// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <array>
#include <cstdint>
#include <optional>
#include <span>
#include <string>
#include <string_view>

#include "shell/Policies.h"

// The three signature bytes a chip answers with.
using ChipSignature = std::array<std::uint8_t, 3>;

// The chip both boards carry: ATmega328P.
inline constexpr ChipSignature kAtmega328pSignature{0x1E, 0x95, 0x0F};

// A board TWGen uploads to: how the Settings list and the command line name
// it, the board id the compiler takes, the part avrdude takes, and the speed
// of its bootloader.
struct BoardType {
    BoardChoice choice;
    std::string_view id;     // for --board
    std::string_view label;  // in the Settings list
    std::string_view fqbn;
    std::string_view part;
    int bootloaderBaud;
};

// The boards, in the order of their choices after "Detect".
std::span<const BoardType> BoardTypes();

// The Settings list's entry for a choice ("Detect" or the board's label).
std::string_view BoardChoiceLabel(BoardChoice choice);

// The board chosen; nullptr for Detect.
const BoardType* BoardOfChoice(BoardChoice choice);

// The choice a --board value names: "detect", a board's id or its fqbn;
// nothing when it names none.
std::optional<BoardChoice> BoardChoiceNamed(std::string_view name);

// "1E 95 0F".
std::string SignatureText(const ChipSignature& signature);

// The board the bootloader told, or why there is none.
struct BoardIdentity {
    const BoardType* board = nullptr;
    std::string refusal;  // without a board: the sentence for the user
};

// The board on the port: by the speed its bootloader answered at and the
// chip's signature. Any chip but an ATmega328P is refused.
BoardIdentity IdentifyBoard(int baud, const ChipSignature& signature, std::string_view portName);
