// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <string>

#include "window/RunWindow.h"

// The entry points of the window module, twgen-window.so.
extern "C" {
bool twgen_display_configured();
int twgen_run_window(int& argc, char** argv, const CmdLineParams& params, const Services& platform);
}

// The window, built as a module of its own and loaded only when the window is
// to open, so that a headless run never loads the toolkit (found as
// LoadProgramModule finds a module).
class WindowModule {
public:
    WindowModule();

    // Whether it loaded; why not otherwise.
    bool loaded() const { return run_ != nullptr; }
    const std::string& error() const { return error_; }

    // DisplayConfigured and RunWindow of the window (see RunWindow.h).
    bool DisplayConfigured() const { return displayConfigured_(); }
    int RunWindow(int& argc, char** argv, const CmdLineParams& params,
                  const Services& platform) const {
        return run_(argc, argv, params, platform);
    }

private:
    decltype(&twgen_display_configured) displayConfigured_ = nullptr;
    decltype(&twgen_run_window) run_ = nullptr;
    std::string error_;
};
