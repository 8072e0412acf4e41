// SPDX-License-Identifier: GPL-3.0-or-later
#include "sketch/PredefinedFunctionsMenu.h"

#include <gtest/gtest.h>

#include <set>
#include <string>

#include "sketch/CustomMenu.h"
#include "support/CrlfText.h"

namespace {

// The pop-up's layout, one item a line, a submenu's items under its name.
TEST(PredefinedFunctionsMenu, LayoutAndIds) {
    std::string layout;
    // Holds the submenu of the previous item. It is a view into the menu table, which outlives the
    // loop, so no copy is needed.
    std::string_view submenu;
    for (const PredefinedFunctionItem& item : kPredefinedFunctionsMenu) {
        // A heading is written only when the submenu changes, so the items of one submenu must
        // stand next to each other in the table. If they were split, the heading would appear
        // twice and the layout would not match.
        if (item.submenu != submenu && !item.submenu.empty()) {
            layout += std::string(item.submenu) + ":\n";
        }
        // Top-level items set this to empty too, so a submenu that follows one gets its heading.
        submenu = item.submenu;
        layout += (item.submenu.empty() ? "" : "  ") + std::string(item.label) + " " +
                  std::to_string(item.snippetId) + "\n";
    }
    EXPECT_EQ(layout,
              "Start:\n"
              "  Feeding Mode 3001\n"
              "  Water Change 3002\n"
              "Clear:\n"
              "  ATO 3003\n"
              "  Overheat 3004\n"
              "Calibrate:\n"
              "  PH 3006\n"
              "  Salinity 3007\n"
              "Lights:\n"
              "  Turn On 3009\n"
              "  Turn Off 3010\n"
              "Set Date / Time 3008\n"
              "Display Text Entry 3005\n"
              "Display Version 3000\n"
              "Reset Watchdog 3011\n");
}

// Every item has a snippet of its own.
TEST(PredefinedFunctionsMenu, EveryItemHasItsSnippet) {
    // The set catches two items that lead to the same text: insert reports false in second when
    // the snippet is already there. The check against the not-found text catches an id that
    // CustomMenu::Snippet does not know.
    std::set<std::string> snippets;
    for (const PredefinedFunctionItem& item : kPredefinedFunctionsMenu) {
        const std::string snippet = CustomMenu::Snippet(item.snippetId);
        EXPECT_NE(snippet, Crlf("// Not found\n")) << item.label;
        EXPECT_TRUE(snippets.insert(snippet).second) << item.label;
    }
}

}  // namespace
