// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <cstddef>
#include <string_view>
#include <vector>

#include "shell/Policies.h"

// The pages of the main window's tab sheet, by their fixed index (which is
// not the tab's index: in standard mode the only tab holds page 5).
enum class TabPage {
    Info = 0,
    Controller = 1,
    Features = 2,
    MainRelay = 3,
    CustomMenu = 4,
    Standard = 5
};

// How many pages there are, one more than the last index.
inline constexpr std::size_t kTabPageCount = 6;

// What the main window shows beside the page on display: the Generate button
// (with its text) and which "&Reset" submenu the Edit menu carries.
struct TabView {
    bool generateShown = false;
    std::string_view generateText;
    int resetMenu = 0;
};

// The pages that get tabs, in tab order: Info, Controller, Features, Main
// Relay and Custom Menu for the development libraries, Standard Libraries alone
// otherwise.
std::vector<TabPage> PagesOfMode(LibraryMode mode);

// The string id of the page's tab caption.
int CaptionId(TabPage page);

// At start-up: on the Info page in development mode Generate is hidden and the
// Controller's Reset menu is installed; the standard page shows Generate.
TabView ViewAtStart(LibraryMode mode);

// After the user brought the page up.
TabView ViewAfterTabChange(TabPage page);
