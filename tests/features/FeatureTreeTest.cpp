// SPDX-License-Identifier: GPL-3.0-or-later
#include "features/FeatureTree.h"

#include <gtest/gtest.h>

#include <set>
#include <string>

#include "features/FeatureCatalogue.h"

namespace {

// The tree as the page builds it, one line per item: indentation, label, number,
// and "+" for an item opened at the start.
constexpr std::string_view kExpectedTree =
    "Features (0) +\n"
    "  Wifi (12)\n"
    "  Watchdog Timer (19)\n"
    "  Setup Menus (0) +\n"
    "    Overheat Setup (5)\n"
    "    Date / Time Setup (6)\n"
    "    Dosing Repeat Setup (18)\n"
    "    Setup Extras (2)\n"
    "  Menu System (0) +\n"
    "    Simple Menu (21)\n"
    "    Custom Menu (20)\n"
    "  Expansion Modules (0) +\n"
    "    Expansion Relays (17)\n"
    "    PWM (22)\n"
    "    Salinity (27)\n"
    "    ORP (29)\n"
    "    AI LED (31)\n"
    "    RF (28)\n"
    "    I/O (30)\n"
    "  Screen Options (0) +\n"
    "    Custom Main Screen (23)\n"
    "    Display Images (1)\n"
    "    Version Menu (7)\n"
    "    Display LED PWM (11)\n"
    "    Remove All Lights (15)\n"
    "    Custom Colors (24)\n"
    "  Alternate Fonts (0) +\n"
    "    Font 8x8 (32)\n"
    "    Font 8x16 (33)\n"
    "    Font 12x16 (34)\n"
    "    Numbers 8x8 (35)\n"
    "    Numbers 8x16 (36)\n"
    "    Numbers 12x16 (37)\n"
    "    Numbers 16x16 (38)\n"
    "  Custom Variables (39)\n"
    "  ATO Logging (25)\n"
    "  Exceed Flagging (26)\n"
    "  Direct Temp Sensor (10)\n"
    "  Save Relay State (16)\n";

// Flattens the tree to text so that one comparison covers order, labels, numbers, depth and the
// opened state. Two spaces stand for one level: "Font 8x8" at depth 2 gets four. A new, moved or
// renamed item needs the same change in the expected text.
TEST(FeatureTree, ItemsInOrderWithNumbersAndOpenedGroups) {
    std::string tree;
    for (const FeatureTreeItem& item : FeatureTree()) {
        tree += std::string(static_cast<std::size_t>(item.depth) * 2, ' ');
        tree += std::string(item.label) + " (" + std::to_string(item.number) + ")";
        tree += item.expanded ? " +\n" : "\n";
    }
    EXPECT_EQ(tree, kExpectedTree);
}

// Every shown feature has one item, under the group the catalogue names; the
// relay-derived features have none.
TEST(FeatureTree, EachShownFeatureOnceUnderItsGroup) {
    std::set<int> numbers;
    std::string_view group;
    for (const FeatureTreeItem& item : FeatureTree()) {
        // Number 0 marks a heading, so its label becomes the group for the items that follow.
        if (item.number == 0) {
            group = item.label;
            continue;
        }
        // The insert reports false when the number is already in the set, which catches a feature
        // listed twice.
        EXPECT_TRUE(numbers.insert(item.number).second) << item.label;
        const FeatureEntry* feature = FindFeature(item.number);
        // ASSERT ends the test here, because the next check dereferences the pointer.
        ASSERT_NE(feature, nullptr);
        // A depth 1 item can follow a closed group: "Custom Variables" comes after "Alternate
        // Fonts", which is still in the variable then. Such items are compared with "Features"
        // instead.
        EXPECT_EQ(feature->treeGroup, item.depth == 1 ? "Features" : group) << item.label;
    }
    for (const FeatureEntry& feature : FeatureCatalogue()) {
        // Works in both directions: a feature with a tree label must have been seen, and one with
        // an empty label must be absent.
        EXPECT_EQ(numbers.count(feature.number) == 1, !feature.treeLabel.empty())
            << feature.defineName;
    }
    for (Feature derived : kRelayDerivedFeatures) {
        EXPECT_EQ(numbers.count(FeatureNumber(derived)), 0u);
    }
}

TEST(FeatureTree, DescriptionOfTheSelectedItem) {
    EXPECT_EQ(FeatureTreeDescription(0), "Click on features to get descriptions.");
    // ATOSetup gets the same fallback text as the numbers 40 and -1.
    EXPECT_EQ(FeatureTreeDescription(FeatureNumber(Feature::ATOSetup)), kNoFeatureDescription);
    EXPECT_EQ(FeatureTreeDescription(40), kNoFeatureDescription);
    EXPECT_EQ(FeatureTreeDescription(-1), kNoFeatureDescription);
    EXPECT_EQ(FeatureTreeDescription(FeatureNumber(Feature::ORPEXPANSION)),
              "ORP Expansion module\n\nEnable if you have the ORP module");
    EXPECT_EQ(FeatureTreeDescription(FeatureNumber(Feature::FONT_8x8)), "Entire Font 8x8 size");
}

TEST(FeatureTree, ExpansionRelayCountOnlyForExpansionRelays) {
    // Number 17 is "Expansion Relays" in the expected tree. The loop also tries -1, the heading
    // number 0 and 40.
    for (int number = -1; number <= 40; ++number) {
        EXPECT_EQ(ShowsExpansionRelayCount(number), number == 17) << number;
    }
}

}  // namespace
