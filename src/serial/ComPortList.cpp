// SPDX-License-Identifier: GPL-3.0-or-later
#include "serial/ComPortList.h"

#include <algorithm>

// Turns tested port entries into display rows and picks the first port with a controller, without
// changing the entries.
std::string ComPortListText(const ComPortEntry& entry) {
    return entry.name + " - " + (entry.found ? "Tidewarden Controller" : "None") +
           (entry.found && !entry.fast ? " (Legacy)" : "");
}

std::vector<ComPortListRow> ComPortListRows(const std::vector<ComPortEntry>& entries) {
    if (entries.empty()) {
        return {{std::string(kNoComPortsRow), ""}};
    }
    std::vector<ComPortListRow> rows;
    for (const ComPortEntry& entry : entries) {
        // The reason goes in beside its text before sorting, so the two move together.
        rows.push_back({ComPortListText(entry), entry.found ? "" : entry.reason});
    }
    // Rows with equal text keep the order of their entries.
    std::ranges::stable_sort(rows, {}, &ComPortListRow::text);
    return rows;
}

std::optional<std::string> FirstControllerPort(const std::vector<ComPortEntry>& entries) {
    // A found entry with an empty name is passed over.
    const auto first = std::ranges::find_if(
        entries, [](const ComPortEntry& entry) { return entry.found && !entry.name.empty(); });
    return first == entries.end() ? std::nullopt : std::optional(first->name);
}
