// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <string>
#include <string_view>

#include "shell/GeneratedFile.h"
#include "shell/GenerationPreview.h"

class Clock;
class MemoryTable;
class Prompter;

// The start of every internal-memory sketch's name, before the stamp.
inline constexpr std::string_view kMemorySketchPrefix = "Memory_";

// Whether the sketch includes the custom colour headers: the COLORS_PDE
// feature, honoured by the 0.9.x library only.
enum class CustomColors { Off, On };

// Writes the sketch that stores the table's values into the controller's
// internal memory, in a folder of its own name in the sketchbook. A failure
// has been reported when it was not written.
WrittenFile WriteMemorySketch(const MemoryTable& table, CustomColors colors,
                              std::string_view sketchbookFolder, Clock& clock, Prompter& prompter,
                              FileDestination destination);

// The sketch WriteMemorySketch would write, built in memory beside the newest
// internal-memory sketch of the sketchbook; nothing is written.
GenerationPreview PreviewMemorySketch(const MemoryTable& table, CustomColors colors,
                                      std::string_view sketchbookFolder, Clock& clock,
                                      Prompter& prompter);
