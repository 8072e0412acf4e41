// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <string>
#include <vector>

#include "shell/ProcessLauncher.h"

// Records each start instead of starting anything.
class RecordingLauncher : public ProcessLauncher {
public:
    // Stands in for a launcher: Start copies the program, arguments and working folder into a
    // public list, in call order, and reports success every time, so callers take their success
    // path.
    struct Started {
        std::string program;
        std::vector<std::string> arguments;
        std::string workingFolder;
    };

    bool Start(const std::string& program, const std::vector<std::string>& arguments,
               const std::string& workingFolder) override {
        starts.push_back({program, arguments, workingFolder});
        return true;
    }

    std::vector<Started> starts;
};
