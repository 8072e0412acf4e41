// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <string>

// One serial port of the computer and what its test found.
struct ComPortEntry {
    std::string device;  // the path opened, "/dev/ttyUSB0"
    std::string name;    // what the user sees, "ttyUSB0"
    bool found = false;  // a controller answered
    bool fast = false;   // it answered at 115200 baud (false: only at 57600, or not at all)
    std::string reason;  // why no controller answered, when none did

    // An untested entry for the device; its name is the path without "/dev/".
    static ComPortEntry ForDevice(const std::string& device);
};
