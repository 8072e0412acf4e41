// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <string>

#include "features/FeatureSet.h"

// The define names of the features that are on, in catalogue order, with blanks.
inline std::string OnNames(const FeatureSet& features) {
    std::string names;
    for (int number = 1; number <= kFeatureCount; ++number) {
        if (features.IsOn(number)) {
            names += (names.empty() ? "" : " ") + std::string(FeatureSet::DefineName(number));
        }
    }
    return names;
}
