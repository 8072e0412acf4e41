// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <string>
#include <vector>

#include "serial/ComPortEntry.h"

// Untested entries for the devices.
inline std::vector<ComPortEntry> UntestedEntries(const std::vector<std::string>& devices) {
    std::vector<ComPortEntry> entries;
    for (const std::string& device : devices) {
        entries.push_back(ComPortEntry::ForDevice(device));
    }
    return entries;
}

// The entry of /dev/<name> as a test left it.
inline ComPortEntry TestedEntry(const std::string& name, bool found, bool fast,
                                std::string reason = {}) {
    ComPortEntry entry = ComPortEntry::ForDevice("/dev/" + name);
    entry.found = found;
    entry.fast = fast;
    entry.reason = std::move(reason);
    return entry;
}
