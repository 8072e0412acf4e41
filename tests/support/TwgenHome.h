// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <string>
#include <vector>

#include "support/RunProgram.h"
#include "support/TempDir.h"

// A home folder of its own for runs of the real twgen program: HOME and
// XDG_CONFIG_HOME point into it, PATH at its bin folder, the generation
// stamp is the given SOURCE_DATE_EPOCH (none when empty), and there is no
// display to open a window on.
class TwgenHome : public TempDir {
public:
    explicit TwgenHome(std::string sourceDateEpoch = {})
        : sourceDateEpoch_(std::move(sourceDateEpoch)) {}

    ProgramResult Run(const std::vector<std::string>& arguments) const {
        return RunProgram(TWGEN_EXECUTABLE, arguments,
                          {{"HOME", path()},
                           {"XDG_CONFIG_HOME", *this / ".config"},
                           {"PATH", *this / "bin"},
                           {"SOURCE_DATE_EPOCH", sourceDateEpoch_},
                           {"DISPLAY", ""},
                           {"WAYLAND_DISPLAY", ""},
                           {"QT_QPA_PLATFORM", ""}});
    }

    std::string StorePath() const { return *this / ".config/Brackwater/TWGen.json"; }

private:
    std::string sourceDateEpoch_;
};
