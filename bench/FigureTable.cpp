// SPDX-License-Identifier: GPL-3.0-or-later
#include "FigureTable.h"

#include <algorithm>
#include <cstdio>
#include <map>

namespace {

// Collects figures in one map and prints them as an aligned table. The map is ordered by place, so
// the rows follow it whatever the order of the AddFigure calls. PrintFigures goes over the map
// twice, for the column widths and then for the rows.
std::map<int, Figure>& Figures() {
    static std::map<int, Figure> figures;
    return figures;
}

std::string Value(const Figure& figure, double value) {
    char text[32];
    std::snprintf(text, sizeof text, figure.ratio ? "%.2f×" : "%.0f", value);
    return text;
}

// Pads text (UTF-8) with spaces to width characters.
std::string Padded(const std::string& text, std::size_t width) {
    std::size_t characters = 0;
    for (const char c : text) {
        // Skips UTF-8 continuation bytes (10xxxxxx): "1.20×" has 6 bytes but counts as 5
        // characters, so width 8 adds 3 spaces.
        characters += (static_cast<unsigned char>(c) & 0xC0) != 0x80;
    }
    return text + std::string(width > characters ? width - characters : 0, ' ');
}

}  // namespace

std::string WithUnit(double value, const char* unit) {
    char text[32];
    std::snprintf(text, sizeof text, "%.2f %s", value, unit);
    return text;
}

void AddFigure(Figure figure) {
    const int place = figure.place;
    Figures()[place] = std::move(figure);
}

void PrintFigures(std::ostream& out) {
    if (Figures().empty()) {
        return;
    }
    // The starting widths are the lengths of the headings "figure" and "measured".
    std::size_t nameWidth = 6;
    std::size_t measuredWidth = 8;
    for (const auto& [place, figure] : Figures()) {
        nameWidth = std::max(nameWidth, figure.name.size());
        measuredWidth = std::max(measuredWidth, figure.measured.size());
    }
    // The 11 in the rule's length is four gaps of two spaces plus the three letters of "met".
    out << '\n'
        << Padded("figure", nameWidth) << "  " << Padded("measured", measuredWidth) << "  "
        << Padded("value", 8) << "  " << Padded("goal", 9) << "  met\n"
        << std::string(nameWidth + measuredWidth + 8 + 9 + 11, '-') << '\n';
    for (const auto& [place, figure] : Figures()) {
        out << Padded(figure.name, nameWidth) << "  " << Padded(figure.measured, measuredWidth)
            << "  " << Padded(Value(figure, figure.value), 8) << "  "
            << Padded("≤ " + Value(figure, figure.goal), 9) << "  "
            << (figure.value <= figure.goal ? "yes" : "NO") << '\n';
    }
}
