// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <sys/types.h>

#include <string>

// A virtual X server (Xvfb) of its own for the window benchmark, ended with
// the object; its display is empty when it could not be started.
class VirtualScreen {
public:
    VirtualScreen();
    ~VirtualScreen();
    VirtualScreen(const VirtualScreen&) = delete;
    VirtualScreen& operator=(const VirtualScreen&) = delete;

    // The DISPLAY value, e.g. ":99".
    const std::string& display() const { return display_; }

private:
    pid_t server_ = 0;
    std::string display_;
};
