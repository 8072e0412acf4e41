// SPDX-License-Identifier: GPL-3.0-or-later
#include "upload/BoardType.h"

#include <array>
#include <cstdio>

#include "serial/ProbePort.h"

namespace {

// Keeps the table of boards and answers lookups in it by choice, by name, and by bootloader speed
// together with the chip's signature. The span and pointers handed out refer to this constant
// table, so they stay valid while the program runs. Detect has no row, which is why its label and
// name are handled apart from the loops.
constexpr std::array<BoardType, 2> kBoards{{
    {BoardChoice::Uno, "uno", kBoardChoiceLabels[1], "arduino:avr:uno", "atmega328p", kFastBaud},
    // The older bootloader at 57600 baud, as on the Duemilanove and the older
    // Nano and Pro boards: one hex for them all.
    {BoardChoice::Diecimila, "diecimila", kBoardChoiceLabels[2],
     "arduino:avr:diecimila:cpu=atmega328", "atmega328p", kLegacyBaud},
}};

}  // namespace

std::span<const BoardType> BoardTypes() {
    return kBoards;
}

std::string_view BoardChoiceLabel(BoardChoice choice) {
    const BoardType* board = BoardOfChoice(choice);
    return board ? board->label : kBoardChoiceLabels[0];
}

const BoardType* BoardOfChoice(BoardChoice choice) {
    for (const BoardType& board : kBoards) {
        if (board.choice == choice) {
            return &board;
        }
    }
    return nullptr;
}

std::optional<BoardChoice> BoardChoiceNamed(std::string_view name) {
    if (name == "detect") {
        return BoardChoice::Detect;
    }
    for (const BoardType& board : kBoards) {
        if (name == board.id || name == board.fqbn) {
            return board.choice;
        }
    }
    return std::nullopt;
}

std::string SignatureText(const ChipSignature& signature) {
    // Three bytes of two digits, two spaces and the closing zero fill the 9 characters exactly.
    char text[9];
    std::snprintf(text, sizeof text, "%02X %02X %02X", static_cast<unsigned>(signature[0]),
                  static_cast<unsigned>(signature[1]), static_cast<unsigned>(signature[2]));
    return text;
}

BoardIdentity IdentifyBoard(int baud, const ChipSignature& signature, std::string_view portName) {
    // Both boards carry the same chip, so only the speed tells them apart. The right chip at a
    // speed in neither row gets the refusal as well.
    if (signature == kAtmega328pSignature) {
        for (const BoardType& board : kBoards) {
            if (board.bootloaderBaud == baud) {
                return {&board, {}};
            }
        }
    }
    return {nullptr, "The board on " + std::string(portName) +
                         " is not a board TWGen can upload to (signature " +
                         SignatureText(signature) + ")."};
}
