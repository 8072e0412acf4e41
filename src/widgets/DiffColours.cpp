// SPDX-License-Identifier: GPL-3.0-or-later
#include "widgets/DiffColours.h"

#include <QPalette>

namespace {

struct Pair {
    DiffColours light;
    DiffColours dark;
};

// By DiffRowKind. Every text has a contrast of at least 7:1 with its tint
// and 4.5:1 with the base of its palette.
const Pair kPairs[] = {
    {{QColor(0xEC, 0xEF, 0xF4), QColor(0x44, 0x4C, 0x56)},
     {QColor(0x2D, 0x33, 0x3B), QColor(0xB8, 0xC4, 0xCF)}},
    {{QColor(0xDA, 0xFB, 0xE1), QColor(0x05, 0x50, 0x1F)},
     {QColor(0x1B, 0x47, 0x21), QColor(0xB7, 0xF0, 0xC0)}},
    {{QColor(0xFF, 0xE1, 0xDE), QColor(0x82, 0x07, 0x1E)},
     {QColor(0x5C, 0x1E, 0x23), QColor(0xFF, 0xD8, 0xD3)}},
};

}  // namespace

DiffColours DiffRowColours(DiffRowKind kind, const QPalette& palette) {
    const Pair& pair = kPairs[static_cast<int>(kind)];
    const bool darkBase =
        palette.color(QPalette::Base).lightness() < palette.color(QPalette::Text).lightness();
    return darkBase ? pair.dark : pair.light;
}
