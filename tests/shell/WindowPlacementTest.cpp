// SPDX-License-Identifier: GPL-3.0-or-later
#include "shell/WindowPlacement.h"

#include <gtest/gtest.h>

#include "support/CaseName.h"
#include "support/MemorySettingsStore.h"

namespace {

// Checks that a window's placement survives a round trip through the settings store, and that
// GeometryToRestore gives back only as much of it as still fits the screens. The round trips use a
// store in memory; the geometry cases run from a table against two fixed screens, so no real
// display is needed.
TEST(WindowPlacement, WrittenPlacementReadsBackAndAMaximisedOneKeepsItsSize) {
    MemorySettingsStore store;
    EXPECT_FALSE(WindowPlacement::Read(store).width) << "nothing stored";
    const WindowPlacement normal{-20, 40, 700, 500, false, TabPage::MainRelay};
    ASSERT_TRUE(normal.Write(store));
    const WindowPlacement read = WindowPlacement::Read(store);
    EXPECT_EQ(read.left, -20);
    EXPECT_EQ(read.top, 40);
    EXPECT_EQ(read.width, 700);
    EXPECT_EQ(read.height, 500);
    EXPECT_FALSE(read.maximised);
    EXPECT_EQ(read.page, TabPage::MainRelay);

    // No position or size is set here. Writing it must leave the stored ones alone, which is why
    // 700 and -20 are read back below: the window still has a normal size to return to.
    WindowPlacement maximised;
    maximised.maximised = true;
    maximised.page = TabPage::Features;
    ASSERT_TRUE(maximised.Write(store));
    const WindowPlacement after = WindowPlacement::Read(store);
    EXPECT_TRUE(after.maximised);
    EXPECT_EQ(after.width, 700);
    EXPECT_EQ(after.left, -20);
    EXPECT_EQ(after.page, TabPage::Features);

    // A stored number that stands for no page must read as no page at all, rather than be cast to
    // a TabPage.
    store.WriteInt("", "LastPage", 6);
    EXPECT_FALSE(WindowPlacement::Read(store).page);
}

struct GeometryCase {
    const char* name;
    WindowPlacement stored;
    bool restorePosition;
    // Empty when nothing is to be restored. A geometry whose left and top are empty restores the
    // size alone.
    std::optional<WindowGeometry> restored;
};

// Two screens side by side, the right one lower and smaller; the left one has
// a panel along its top.
const std::vector<ScreenArea> kScreens{{0, 32, 1920, 1048}, {1920, 200, 1280, 800}};

// The screens cover x 0 to 1919 with y 32 to 1079, and x 1920 to 3199 with y 200 to 999. A window
// at x 1800 keeps 120 pixels of its title bar on the first screen and is restored; at x 3190 only
// 10 are left and it is refused. At (1950, 1030) it starts right of the first screen and below the
// second. One missing coordinate drops both, so the stored top of 80 is not used alone.
const GeometryCase kGeometryCases[] = {
    {"OnTheFirstScreen", {100, 80, 700, 500, false, {}}, true, WindowGeometry{700, 500, 100, 80}},
    {"OnTheSecondScreen",
     {2000, 300, 700, 500, false, {}},
     true,
     WindowGeometry{700, 500, 2000, 300}},
    {"TitleBarPartlyOffTheLeftEdge",
     {-600, 80, 700, 500, false, {}},
     true,
     WindowGeometry{700, 500, -600, 80}},
    {"OffEveryScreen", {5000, 5000, 700, 500, false, {}}, true, std::nullopt},
    {"TitleBarAboveTheScreens", {100, -100, 700, 500, false, {}}, true, std::nullopt},
    {"TitleBarInTheGapBelowTheSecondScreen", {1950, 1030, 700, 500, false, {}}, true, std::nullopt},
    {"OnlyAFewPixelsOnScreen",
     {1800, 80, 700, 500, false, {}},
     true,
     WindowGeometry{700, 500, 1800, 80}},
    {"TooFewPixelsOnScreen", {3190, 300, 700, 500, false, {}}, true, std::nullopt},
    {"LargerThanEveryScreen", {0, 32, 4000, 500, false, {}}, true, std::nullopt},
    {"NoSize", {100, 80, 0, 500, false, {}}, true, std::nullopt},
    {"NegativeSize", {100, 80, 700, -5, false, {}}, true, std::nullopt},
    {"SizeMissing", {100, 80, std::nullopt, 500, false, {}}, true, std::nullopt},
    {"PositionMissing",
     {std::nullopt, 80, 700, 500, false, {}},
     true,
     WindowGeometry{700, 500, std::nullopt, std::nullopt}},
    {"PlatformPlacesWindows",
     {100, 80, 700, 500, false, {}},
     false,
     WindowGeometry{700, 500, std::nullopt, std::nullopt}},
    {"PlatformPlacesWindowsSizeStillChecked", {100, 80, 4000, 500, false, {}}, false, std::nullopt},
};

class GeometryToRestoreCases : public ::testing::TestWithParam<GeometryCase> {};

TEST_P(GeometryToRestoreCases, TakesWhatStillShows) {
    const GeometryCase& c = GetParam();
    const std::optional<WindowGeometry> restored =
        GeometryToRestore(c.stored, kScreens, c.restorePosition);
    // Must stop the test on a mismatch: the comparisons below dereference c.restored, which is
    // only allowed when both sides hold a value.
    ASSERT_EQ(restored.has_value(), c.restored.has_value());
    if (restored) {
        EXPECT_EQ(restored->width, c.restored->width);
        EXPECT_EQ(restored->height, c.restored->height);
        EXPECT_EQ(restored->left, c.restored->left);
        EXPECT_EQ(restored->top, c.restored->top);
    }
}

INSTANTIATE_TEST_SUITE_P(Stored, GeometryToRestoreCases, ::testing::ValuesIn(kGeometryCases),
                         CaseName());

TEST(WindowPlacement, WaylandPlacesWindowsItself) {
    EXPECT_TRUE(PlatformPlacesWindows("wayland"));
    // The longer name has to count as well, so comparing for equality with "wayland" would not do.
    EXPECT_TRUE(PlatformPlacesWindows("wayland-egl"));
    EXPECT_FALSE(PlatformPlacesWindows("xcb"));
    EXPECT_FALSE(PlatformPlacesWindows("offscreen"));
}

}  // namespace
