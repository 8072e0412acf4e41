// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <array>
#include <string>
#include <string_view>

#include "shell/StoredValue.h"

class SettingsStore;

// The store section the banner labels are read from; nothing here writes it.
inline constexpr std::string_view kWebBannerSection = "WebBanner";

// What the web banner of the standard sketch reports: the user id, the names
// of the three temperature probes and the eight relay ports, and how often.
struct WebBannerLabels {
    int interval = 180;  // seconds between two banner updates
    std::string id = "userid";
    std::array<std::string, 3> probes{"Water", "Room", ""};
    std::array<std::string, 8> relays{"ATO",         "Actinic", "Halide", "Powerhead 2",
                                      "Powerhead 1", "Chiller", "Heater", "Sump"};
};

// The labels from the store, user id first and interval last; a missing value
// keeps its default.
WebBannerLabels ReadWebBannerLabels(SettingsStore& store);

// The "WebBanner" section as ReadWebBannerLabels reads it.
StoredSectionRules WebBannerRules();

// A probe or relay name as the banner sends it: "Not Used" for an empty name,
// every space as "%20".
std::string PrepareBannerName(std::string_view name);

// The label definitions of the standard sketch, the names prepared and the
// user id as stored, every line ended by CR LF.
std::string WebBannerLabelBlock(const WebBannerLabels& labels);
