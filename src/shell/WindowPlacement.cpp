// SPDX-License-Identifier: GPL-3.0-or-later
#include "shell/WindowPlacement.h"

#include <algorithm>
#include <climits>

#include "shell/SettingsStore.h"

namespace {

// Read, Write and StoredRules share these names; after a change, values stored under the old name
// are no longer found.
constexpr std::string_view kLeftName = "WindowLeft";
constexpr std::string_view kTopName = "WindowTop";
constexpr std::string_view kWidthName = "WindowWidth";
constexpr std::string_view kHeightName = "WindowHeight";
constexpr std::string_view kMaximisedName = "WindowMaximized";
constexpr std::string_view kPageName = "LastPage";

// A window shows on a screen when this much of its top strip lies on it: room
// to grab the title bar.
constexpr int kStripHeight = 24;
constexpr int kGripWidth = 64;

std::optional<int> ReadOptional(SettingsStore& store, std::string_view name) {
    // Two different fallbacks tell a stored value from a missing one.
    const int value = store.ReadInt("", name, INT_MIN);
    // A missing name reads as INT_MIN, then as INT_MAX, and gives nullopt. A stored INT_MIN reads
    // the same both times and is returned.
    if (value != INT_MIN || store.ReadInt("", name, INT_MAX) == INT_MIN) {
        return value;
    }
    return std::nullopt;
}

// How much of a span [from, from + length) lies in [start, start + size).
long long Overlap(long long from, long long length, long long start, long long size) {
    // Spans that do not meet give a negative difference, which becomes 0. A window from -100 and
    // 800 wide on a screen of 0..1920 gives min(700, 1920) - max(-100, 0) = 700.
    return std::max(0LL, std::min(from + length, start + size) - std::max(from, start));
}

// The caller must have set left and top, as both are dereferenced here. On a screen 1920 wide
// starting at 0, a window 800 wide passes with left at 1856 (64 pixels show) and fails at 1857.
bool TopStripShows(const WindowGeometry& geometry, const ScreenArea& screen) {
    const long long strip = std::min(geometry.height, kStripHeight);
    const long long grip = std::min(geometry.width, kGripWidth);
    return Overlap(*geometry.left, geometry.width, screen.x, screen.width) >= grip &&
           Overlap(*geometry.top, strip, screen.y, screen.height) >= strip;
}

}  // namespace

WindowPlacement WindowPlacement::Read(SettingsStore& store) {
    WindowPlacement placement;
    placement.left = ReadOptional(store, kLeftName);
    placement.top = ReadOptional(store, kTopName);
    placement.width = ReadOptional(store, kWidthName);
    placement.height = ReadOptional(store, kHeightName);
    placement.maximised = store.ReadInt("", kMaximisedName, 0) == 1;
    const int page = store.ReadInt("", kPageName, -1);
    // The range is tested before the cast, so a missing page (-1) or a too large index never
    // becomes a TabPage.
    if (page >= 0 && static_cast<std::size_t>(page) < kTabPageCount) {
        placement.page = static_cast<TabPage>(page);
    }
    return placement;
}

bool WindowPlacement::Write(SettingsStore& store) const {
    SettingsBatch batch(store);
    const auto write = [&batch](std::string_view name, const std::optional<int>& value) {
        if (value) {
            batch.WriteInt("", name, *value);
        }
    };
    write(kLeftName, left);
    write(kTopName, top);
    write(kWidthName, width);
    write(kHeightName, height);
    batch.WriteInt("", kMaximisedName, maximised ? 1 : 0);
    if (page) {
        batch.WriteInt("", kPageName, static_cast<int>(*page));
    }
    return batch.End();
}

// Left and top carry no limits, since a screen left of or above the main one has negative
// coordinates.
StoredSectionRules WindowPlacement::StoredRules() {
    return {
        "",
        {{std::string(kLeftName)},
         {std::string(kTopName)},
         {std::string(kWidthName), StoredKind::Integer, 1},
         {std::string(kHeightName), StoredKind::Integer, 1},
         {std::string(kMaximisedName), StoredKind::Integer, 0, 1},
         {std::string(kPageName), StoredKind::Integer, 0, static_cast<int>(kTabPageCount) - 1}}};
}

std::optional<WindowGeometry> GeometryToRestore(const WindowPlacement& placement,
                                                const std::vector<ScreenArea>& screens,
                                                bool restorePosition) {
    if (!placement.width || !placement.height || *placement.width < 1 || *placement.height < 1) {
        return std::nullopt;
    }
    WindowGeometry geometry{*placement.width, *placement.height, std::nullopt, std::nullopt};
    // One screen must hold the whole size: two screens 1920 wide side by side do not admit a
    // window 2500 wide. With no screens nothing fits.
    const bool fits = std::any_of(screens.begin(), screens.end(), [&](const ScreenArea& screen) {
        return geometry.width <= screen.width && geometry.height <= screen.height;
    });
    if (!fits) {
        return std::nullopt;
    }
    if (!restorePosition || !placement.left || !placement.top) {
        return geometry;
    }
    geometry.left = placement.left;
    geometry.top = placement.top;
    const bool shows = std::any_of(screens.begin(), screens.end(), [&](const ScreenArea& screen) {
        return TopStripShows(geometry, screen);
    });
    // A position that shows on no screen drops the size with it.
    if (!shows) {
        return std::nullopt;
    }
    return geometry;
}

bool PlatformPlacesWindows(std::string_view platformName) {
    // A prefix test, so that "wayland-egl" counts as well as "wayland".
    return platformName.starts_with("wayland");
}
