// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <string>
#include <string_view>

#include "upload/ToolCommand.h"

// The avrdude found: its program's full path and, for a copy that does not
// find its own configuration (the one under ~/.arduino15), the avrdude.conf
// beside it.
struct Avrdude {
    std::string program;
    std::string config;  // empty: avrdude finds its own
};

// What one flash works on.
struct FlashInputs {
    std::string device;     // the port's device path, as listed or given
    int baud = 0;           // the speed the bootloader answered at
    std::string_view part;  // avrdude's name for the chip
    std::string hex;        // the application hex, full path
};

// Writes the hex through the bootloader and reads it back to verify it:
//   avrdude [-C CONF] -c arduino -p PART -P DEVICE -b BAUD -D -U flash:w:HEX:i
ToolCommand FlashCommand(const Avrdude& avrdude, const FlashInputs& inputs);
