// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <string>

// A home folder of its own for one rendering run, removed again at the end:
// HOME, XDG_CONFIG_HOME, XDG_RUNTIME_DIR and PATH point into it, the clock stands at a fixed
// SOURCE_DATE_EPOCH in UTC, the offscreen platform is used, and a stand-in
// IDE lies in ~/.local/opt/Tidewarden Controller so that Launch is offered.
// Made before the application, as the toolkit reads the environment.
class ScreenshotHome {
public:
    ScreenshotHome();
    ~ScreenshotHome();
    ScreenshotHome(const ScreenshotHome&) = delete;
    ScreenshotHome& operator=(const ScreenshotHome&) = delete;

    // Whether the home could be made; the reason is on standard error if not.
    bool ok() const { return !root_.empty(); }

private:
    std::string root_;
};
