// SPDX-License-Identifier: GPL-3.0-or-later
// The window module's entry points, which the program looks up by name.
#include "WindowModule.h"

bool twgen_display_configured() {
    return DisplayConfigured();
}

int twgen_run_window(int& argc, char** argv, const CmdLineParams& params,
                     const Services& platform) {
    return RunWindow(argc, argv, params, platform);
}
