// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <string_view>
#include <vector>

// One item of the Features page's tree.
struct FeatureTreeItem {
    std::string_view label;
    int number;     // the feature number 1 to 39; 0 for the root and the groups
    int depth;      // 0 for the root, 1 for its children, 2 inside a group
    bool expanded;  // opened when the tree is built
};

inline constexpr std::string_view kNoFeatureDescription = "Click on features to get descriptions.";

// The tree in the order it is built, each item after its parent and its
// previous sibling: the root "Features", then the top-level features and the
// groups with their features. The relay-derived features have no item.
const std::vector<FeatureTreeItem>& FeatureTree();

// What the description shows while the item with this number is selected:
// the feature's description, or kNoFeatureDescription for the root, a group
// or a feature without one.
std::string_view FeatureTreeDescription(int number);

// Whether the installed expansion relay count is offered while the item with
// this number is selected (only for "Expansion Relays").
bool ShowsExpansionRelayCount(int number);
