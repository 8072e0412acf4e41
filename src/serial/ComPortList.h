// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "serial/ComPortEntry.h"

// The only row of a list given no ports.
inline constexpr std::string_view kNoComPortsRow = "No Serial Ports";

// One row of the port list and, for a port without a controller, why.
struct ComPortListRow {
    std::string text;
    std::string reason;

    bool operator==(const ComPortListRow&) const = default;
};

// "ttyUSB0 - Tidewarden Controller", " (Legacy)" added when the controller
// answered only at 57600 baud; "ttyUSB0 - None" without a controller.
std::string ComPortListText(const ComPortEntry& entry);

// The rows of the port list, sorted by their text ("ttyS10" before "ttyS2");
// the single row "No Serial Ports" when there are no entries.
std::vector<ComPortListRow> ComPortListRows(const std::vector<ComPortEntry>& entries);

// The name of the first entry, in the order given, on which a controller
// answered; nothing when there is none.
std::optional<std::string> FirstControllerPort(const std::vector<ComPortEntry>& entries);
