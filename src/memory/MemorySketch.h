#pragma once

#include <string>
#include <string_view>

class Clock;
class MemoryTable;
class Prompter;

// The sketch a writer has just written.
struct WrittenSketch {
    std::string name;       // e.g. Memory_012912_1405
    std::string extension;  // ".pde" or ".ino"
    std::string path;       // the file's full path
};

// Writes the sketch that stores the table's values into the controller's
// internal memory, in a folder of its own name in the sketchbook. colorsPde is
// the COLORS_PDE feature. False after the failure has been reported.
bool WriteMemorySketch(const MemoryTable& table, bool colorsPde, std::string_view sketchbookFolder,
                       Clock& clock, Prompter& prompter, WrittenSketch& written);
