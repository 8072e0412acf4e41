// SPDX-License-Identifier: GPL-3.0-or-later
#include "shell/TabPages.h"

#include <gtest/gtest.h>

#include "resources/MenuIds.h"
#include "resources/StringTable.h"

namespace {

// Checks which button, reset menu and caption belong to each tab page, and which pages each
// library mode has. The development pages run through one parameterised test, with an Expected row
// holding what the view should be after a change to that page. The standard page and the state at
// start have plain tests of their own.
struct Expected {
    TabPage page;
    bool generateShown;
    const char* generateText;
    int resetMenu;
    const char* caption;
};

class TabPagesCases : public ::testing::TestWithParam<Expected> {};

TEST_P(TabPagesCases, GenerateButtonResetMenuAndCaption) {
    const Expected& e = GetParam();
    const TabView view = ViewAfterTabChange(e.page);
    EXPECT_EQ(view.generateShown, e.generateShown);
    // The text is compared only where the button shows, so the "" in the rows without a button
    // demands nothing of the view.
    if (e.generateShown) {
        EXPECT_EQ(view.generateText, e.generateText);
    }
    EXPECT_EQ(view.resetMenu, e.resetMenu);
    EXPECT_EQ(LoadString(CaptionId(e.page)), e.caption);
}

INSTANTIATE_TEST_SUITE_P(
    Pages, TabPagesCases,
    ::testing::Values(
        Expected{TabPage::Info, false, "", MenuId::kResetBasic, "Info"},
        Expected{TabPage::Controller, true, "&Generate", MenuId::kResetController, "Controller"},
        Expected{TabPage::Features, true, "&Save", MenuId::kResetBasic, "Features"},
        Expected{TabPage::MainRelay, false, "", MenuId::kResetRelay, "Main Relay"},
        Expected{TabPage::CustomMenu, false, "", MenuId::kResetBasic, "Custom Menu"}));

TEST(TabPages, StartUpByMode) {
    const TabView development = ViewAtStart(LibraryMode::Development);
    EXPECT_FALSE(development.generateShown);
    // Start-up is not the same as a change to Info: the table above expects kResetBasic after that
    // change, but here kResetController.
    EXPECT_EQ(development.resetMenu, MenuId::kResetController)
        << "the Controller's menu although the Info tab is on display";
    const TabView standard = ViewAtStart(LibraryMode::Standard);
    EXPECT_TRUE(standard.generateShown);
    EXPECT_EQ(standard.generateText, "&Generate");
    EXPECT_EQ(standard.resetMenu, MenuId::kResetBasic);
    EXPECT_EQ(LoadString(CaptionId(TabPage::Standard)), "Standard Libraries");
}

TEST(TabPages, PagesOfEachMode) {
    // Comparing vectors checks the order of the pages too, not just which ones there are.
    EXPECT_EQ(PagesOfMode(LibraryMode::Development),
              (std::vector<TabPage>{TabPage::Info, TabPage::Controller, TabPage::Features,
                                    TabPage::MainRelay, TabPage::CustomMenu}));
    EXPECT_EQ(PagesOfMode(LibraryMode::Standard), std::vector<TabPage>{TabPage::Standard});
}

}  // namespace
