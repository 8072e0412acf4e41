// SPDX-License-Identifier: GPL-3.0-or-later
#include "features/FeatureTree.h"

#include "features/FeatureCatalogue.h"

namespace {

// A feature item (number above 0, labelled from the catalogue) or a group.
struct Row {
    int number;
    // Item leaves this empty, as BuildTree reads it only when the catalogue lookup finds nothing.
    std::string_view groupLabel;
    int depth;
    bool expanded;
};

// Items are leaves, so expanded is fixed at false.
constexpr Row Item(Feature feature, int depth) {
    return {FeatureNumber(feature), {}, depth, false};
}

// The depth is fixed at 1, which hangs every group off the root; its features therefore follow it
// at depth 2.
constexpr Row Group(std::string_view label, bool expanded) {
    return {0, label, 1, expanded};
}

// Position and depth alone make the hierarchy: a row belongs to the nearest earlier row one level
// up, and may be at most one level deeper than the row before it. CUSTOM_VARIABLES at depth 1,
// after NUMBERS_16x16 at depth 2, thus returns to the root instead of joining "Alternate Fonts".
// Moving a depth 2 row past a Group row changes its parent.
constexpr Row kRows[] = {
    {0, "Features", 0, true},
    Item(Feature::wifi, 1),
    Item(Feature::WDT, 1),
    Group("Setup Menus", true),
    Item(Feature::OverheatSetup, 2),
    Item(Feature::DateTimeSetup, 2),
    Item(Feature::DosingPumpIntervalSetup, 2),
    Item(Feature::SetupExtras, 2),
    Group("Menu System", true),
    Item(Feature::SIMPLE_MENU, 2),
    Item(Feature::CUSTOM_MENU, 2),
    Group("Expansion Modules", true),
    Item(Feature::RelayExp, 2),
    Item(Feature::PWMEXPANSION, 2),
    Item(Feature::SALINITYEXPANSION, 2),
    Item(Feature::ORPEXPANSION, 2),
    Item(Feature::AI_LED, 2),
    Item(Feature::RFEXPANSION, 2),
    Item(Feature::IOEXPANSION, 2),
    Group("Screen Options", true),
    Item(Feature::CUSTOM_MAIN, 2),
    Item(Feature::DisplayImages, 2),
    Item(Feature::VersionMenu, 2),
    Item(Feature::DisplayLEDPWM, 2),
    Item(Feature::RemoveAllLights, 2),
    Item(Feature::COLORS_PDE, 2),
    Group("Alternate Fonts", true),
    Item(Feature::FONT_8x8, 2),
    Item(Feature::FONT_8x16, 2),
    Item(Feature::FONT_12x16, 2),
    Item(Feature::NUMBERS_8x8, 2),
    Item(Feature::NUMBERS_8x16, 2),
    Item(Feature::NUMBERS_12x16, 2),
    Item(Feature::NUMBERS_16x16, 2),
    Item(Feature::CUSTOM_VARIABLES, 1),
    Item(Feature::ENABLE_ATO_LOGGING, 1),
    Item(Feature::ENABLE_EXCEED_FLAGS, 1),
    Item(Feature::DirectTempSensor, 1),
    Item(Feature::SaveRelayState, 1),
};

std::vector<FeatureTreeItem> BuildTree() {
    std::vector<FeatureTreeItem> items;
    for (const Row& row : kRows) {
        // A null result selects the group label, which is how the root and groups get their text.
        const FeatureEntry* feature = FindFeature(row.number);
        items.push_back(
            {feature ? feature->treeLabel : row.groupLabel, row.number, row.depth, row.expanded});
    }
    return items;
}

}  // namespace

const std::vector<FeatureTreeItem>& FeatureTree() {
    // Built on the first call and kept until the program ends, so callers may hold the reference.
    static const std::vector<FeatureTreeItem> tree = BuildTree();
    return tree;
}

std::string_view FeatureTreeDescription(int number) {
    const FeatureEntry* feature = FindFeature(number);
    // An unknown number and a feature with an empty description get the same fallback.
    if (!feature || feature->description.empty()) {
        return kNoFeatureDescription;
    }
    return feature->description;
}

bool ShowsExpansionRelayCount(int number) {
    return number == FeatureNumber(Feature::RelayExp);
}
