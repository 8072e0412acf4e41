// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <string>

#include "support/TwgenHome.h"

// Saves the settings file in the home, runs `twgen --generate KIND` there and
// returns the bytes of the one file it lists; empty when it wrote none.
inline std::string HeadlessSketch(const TwgenHome& home, const std::string& storeJson,
                                  const std::string& kind) {
    WriteFile(home.StorePath(), storeJson);
    const ProgramResult run = home.Run({"--generate", kind});
    if (run.status != 0 || run.out.empty()) {
        return {};
    }
    return ReadFile(run.out.substr(0, run.out.size() - 1));
}
