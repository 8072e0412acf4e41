// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <ostream>
#include <string>

// The summary the benchmark program prints after its runs: one row for each
// figure the program is held to, with what was measured, the figure (a
// ratio, or a count), its goal and whether it was met.
struct Figure {
    int place = 0;         // the row's place in the table
    std::string name;      // what is compared: "--generate controller, wall time"
    std::string measured;  // both measurements: "1.8 ms vs 1.5 ms"
    double value = 0;      // the ratio, or the count
    bool ratio = true;     // value is a ratio (shown with "×"), not a count
    double goal = 0;       // the largest value that meets the goal
};

// A measurement for Figure::measured: "1.82 ms".
std::string WithUnit(double value, const char* unit);

// Adds a figure to the summary; a second figure at the same place replaces the first.
void AddFigure(Figure figure);

// The summary as one table; nothing when no figure was measured.
void PrintFigures(std::ostream& out);
