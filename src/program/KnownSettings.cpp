// SPDX-License-Identifier: GPL-3.0-or-later
#include "program/KnownSettings.h"

#include "credentials/PortalCredentials.h"
#include "credentials/WifiCredentials.h"
#include "features/FeatureSet.h"
#include "memory/MemoryTable.h"
#include "shell/AppSettings.h"
#include "shell/WindowPlacement.h"
#include "sketch/ControllerOptions.h"
#include "sketch/CustomMenu.h"
#include "sketch/RelayConfig.h"
#include "stdlib/StdConfig.h"
#include "stdlib/WebBanner.h"

// Joins the storage rules that each group of settings declares into one list, and searches it by
// section and value name. The list is built on the first call and then lives until the program
// ends, so callers may hold on to the references and pointers they get.
const std::vector<StoredSectionRules>& KnownSettingsSections() {
    static const std::vector<StoredSectionRules> sections{
        AppSettings::StoredRules(),
        WindowPlacement::StoredRules(),
        ControllerOptions::StoredRules(),
        FeatureSet::StoredRules(),
        RelayConfig::StoredRules(),
        CustomMenu::StoredRules(),
        MemoryTable::StoredRules(),
        StdConfig::StoredRules(),
        WebBannerRules(),
        WifiCredentials::StoredRules(),
        PortalCredentials::StoredRules(),
    };
    return sections;
}

const StoredValueRule* FindStoredValueRule(std::string_view section, std::string_view name) {
    for (const StoredSectionRules& rules : KnownSettingsSections()) {
        if (rules.section != section) {
            continue;
        }
        // The loop must go by reference: the address of a copied rule would be dangling once the
        // function returned.
        for (const StoredValueRule& rule : rules.values) {
            if (rule.name == name) {
                return &rule;
            }
        }
    }
    // An unknown section and an unknown name in a known section both end here.
    return nullptr;
}
