// SPDX-License-Identifier: GPL-3.0-or-later
#include "serial/ComPortEntry.h"

#include <string_view>

// Makes an untested entry from a device path: "/dev/ttyS0" is named "ttyS0", while "/dev/" alone
// stays whole rather than becoming an empty name.
ComPortEntry ComPortEntry::ForDevice(const std::string& device) {
    constexpr std::string_view kDevFolder = "/dev/";
    ComPortEntry entry;
    entry.device = device;
    entry.name = device.starts_with(kDevFolder) && device.size() > kDevFolder.size()
                     ? device.substr(kDevFolder.size())
                     : device;
    return entry;
}
