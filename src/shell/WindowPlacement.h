// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <optional>
#include <string_view>
#include <vector>

#include "shell/StoredValue.h"
#include "shell/TabPages.h"

class SettingsStore;

// An area of the desktop, in its pixels.
struct ScreenArea {
    int x = 0;
    int y = 0;
    int width = 0;
    int height = 0;
};

// Where the main window was when it last closed, kept in the root section
// with the program's other settings: "WindowLeft" and "WindowTop" (the frame's
// corner; not where the platform places windows itself), "WindowWidth" and
// "WindowHeight" (the window without its frame), "WindowMaximized" (0 or 1)
// and "LastPage" (the page index of the tab on display).
struct WindowPlacement {
    std::optional<int> left;
    std::optional<int> top;
    std::optional<int> width;
    std::optional<int> height;
    bool maximised = false;
    std::optional<TabPage> page;

    // What the store holds; a page index outside the pages reads as none.
    static WindowPlacement Read(SettingsStore& store);

    // Writes what the placement holds; a value it lacks stays as stored, so
    // a maximised window keeps the size and place it is restored to. False
    // when the values could not be kept.
    [[nodiscard]] bool Write(SettingsStore& store) const;

    // The root section's placement values as Read takes them.
    static StoredSectionRules StoredRules();
};

// The size, and the position when there is one, a start gives the window.
struct WindowGeometry {
    int width = 0;
    int height = 0;
    std::optional<int> left;
    std::optional<int> top;
};

// What a start takes of the stored placement on these screens (their areas
// free for windows): the size when it is stored, at least 1 by 1 and fits on
// one screen; with it the position when positions are restored and the
// window's top strip, where its title bar is, shows a grip's worth on one
// screen. Anything else is ignored, and the window opens as the first time.
std::optional<WindowGeometry> GeometryToRestore(const WindowPlacement& placement,
                                                const std::vector<ScreenArea>& screens,
                                                bool restorePosition);

// Whether the platform (by the toolkit's name for it) places windows itself,
// so that a position a program asks for is not honoured: Wayland.
bool PlatformPlacesWindows(std::string_view platformName);
