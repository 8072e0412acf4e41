#pragma once

#include <string>
#include <string_view>

#include "shell/GeneratedFile.h"

class Clock;
class MemoryTable;
class Prompter;

// Writes the sketch that stores the table's values into the controller's
// internal memory, in a folder of its own name in the sketchbook. colorsPde is
// the COLORS_PDE feature. A failure has been reported when it was not written.
WrittenFile WriteMemorySketch(const MemoryTable& table, bool colorsPde,
                              std::string_view sketchbookFolder, Clock& clock, Prompter& prompter);
