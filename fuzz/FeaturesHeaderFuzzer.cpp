// SPDX-License-Identifier: GPL-3.0-or-later
// Feeds arbitrary bytes to the features header reader and checks that the set
// it leaves is sound and survives a write-and-read round trip of its defines.
#include <cstdint>
#include <cstdlib>
#include <string>
#include <string_view>

#include "FuzzCheck.h"
#include "features/FeatureSet.h"
#include "features/FeaturesHeader.h"

namespace {

// Every flag 0 or 1, the counts in their ranges, the carried-through text made
// of whole lines of the two carried names only.
void CheckSound(const FeatureSet& features) {
    for (int number = 1; number <= kFeatureCount; ++number) {
        const int flag = features.Flag(number);
        Check(flag == 0 || flag == 1);
    }
    Check(features.customMenuEntryCount() >= 1 && features.customMenuEntryCount() <= 9);
    Check(features.expansionRelayCount() >= 0 && features.expansionRelayCount() <= 8);
    std::string_view carried = features.unrecognizedDefines();
    while (!carried.empty()) {
        constexpr std::string_view kForce = "#define WDT_FORCE\r\n";
        constexpr std::string_view kWifi = "#define __PLUS_SPECIAL_WIFI__\r\n";
        const std::string_view line = carried.substr(0, carried.find('\n') + 1);
        Check(line == kForce || line == kWifi);
        carried.remove_prefix(line.size());
    }
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    const std::string_view content(reinterpret_cast<const char*>(data), size);
    FeatureSet features;
    const bool applied = ApplyFeaturesHeader(features, content);
    Check(applied == !content.empty());
    CheckSound(features);

    // The defines of what was read read back as the same set.
    FeatureSet again;
    ApplyFeaturesHeader(again, "// header\r\n" + features.BuildDefineList());
    Check(again.BuildDefineList() == features.BuildDefineList());
    for (int number = 1; number <= kFeatureCount; ++number) {
        Check(again.IsOn(number) == features.IsOn(number));
    }
    return 0;
}
