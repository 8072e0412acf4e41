// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <functional>

#include "shell/TabPages.h"

class TabPageWidget;
struct ProgramState;
struct Services;

// What every page is made with: the run's services and records, and a way to
// run one of the window's menu commands (a CommandId) as its item does.
struct PageMakings {
    Services& services;
    ProgramState& program;
    std::function<void(int command)> runCommand;
};

// The page of a tab, made when the tab first comes up. The one place that
// knows every page: a new page is a line of its table.
TabPageWidget* MakeTabPage(TabPage page, const PageMakings& makings);
