// SPDX-License-Identifier: GPL-3.0-or-later
#include "shell/TabPages.h"

#include "resources/MenuIds.h"
#include "resources/StringTable.h"

namespace {

// Decides which tabs a library mode has and what the main window shows beside them. The tab list
// and the start view depend on the mode, while later views depend on the page brought up. The
// functions keep no state: each maps its argument to fixed ids and texts. The ampersand in the
// button texts marks the access key.
constexpr std::string_view kGenerateText = "&Generate";
constexpr std::string_view kSaveText = "&Save";

}  // namespace

std::vector<TabPage> PagesOfMode(LibraryMode mode) {
    if (mode == LibraryMode::Standard) {
        return {TabPage::Standard};
    }
    return {TabPage::Info, TabPage::Controller, TabPage::Features, TabPage::MainRelay,
            TabPage::CustomMenu};
}

int CaptionId(TabPage page) {
    switch (page) {
        case TabPage::Info:
            return StringId::kInfo;
        case TabPage::Controller:
            return StringId::kController;
        case TabPage::Features:
            return StringId::kFeatures;
        case TabPage::MainRelay:
            return StringId::kMainRelay;
        case TabPage::CustomMenu:
            return StringId::kCustomMenu;
        case TabPage::Standard:
            return StringId::kStandardLibraries;
    }
    // Reached only with a value outside the enumeration, since each page returns above.
    return 0;
}

TabView ViewAtStart(LibraryMode mode) {
    if (mode == LibraryMode::Development) {
        // The start view is not the one a change to the Info page gives: here the Controller's
        // Reset menu is carried, there the basic one.
        return {false, kGenerateText, MenuId::kResetController};
    }
    return {true, kGenerateText, MenuId::kResetBasic};
}

TabView ViewAfterTabChange(TabPage page) {
    switch (page) {
        case TabPage::Controller:
            return {true, kGenerateText, MenuId::kResetController};
        case TabPage::Features:
            // Features is the one page whose button reads Save instead of Generate.
            return {true, kSaveText, MenuId::kResetBasic};
        case TabPage::MainRelay:
            return {false, kGenerateText, MenuId::kResetRelay};
        // These pages are listed instead of using a default, so a compiler can warn when a new
        // page is left out. They take the view after the switch.
        case TabPage::Info:
        case TabPage::CustomMenu:
        case TabPage::Standard:
            break;
    }
    return {false, kGenerateText, MenuId::kResetBasic};
}
