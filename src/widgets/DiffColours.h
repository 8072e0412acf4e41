// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <QColor>

class QPalette;

// The marked rows of the Preview's differences.
enum class DiffRowKind { Folded, Added, Removed };

// A marked row's colours: its tint and its text.
struct DiffColours {
    QColor background;
    QColor text;
};

// The colours of a marked row, a pair for each kind of palette: dark text on
// a light tint where the palette's base is lighter than its text, light text
// on a deep tint where it is darker, so that the rows read on either.
DiffColours DiffRowColours(DiffRowKind kind, const QPalette& palette);
