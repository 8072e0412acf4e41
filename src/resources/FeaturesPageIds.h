// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

// Control ids of the Features page.
namespace FeaturesPageIds {

// The description of the selected feature.
inline constexpr int kDescription = 2001;
// The tree of features with their check boxes.
inline constexpr int kFeatureTree = 2002;
// "Number of Expansion Relays Installed:" and its list "0" .. "8".
inline constexpr int kExpansionCountLabel = 1034;
inline constexpr int kExpansionCountList = 1035;

}  // namespace FeaturesPageIds
