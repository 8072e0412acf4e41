// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <map>
#include <string>
#include <vector>

#include "shell/ProcessRunner.h"

// Runs nothing: each run is recorded and answered with what was set for its
// program, or a plain exit with no output.
class ScriptedRunner : public ProcessRunner {
public:
    RunResult Run(const RunRequest& request) override {
        requests.push_back(request);
        const auto answer = answers.find(request.program);
        if (answer != answers.end()) {
            return answer->second;
        }
        RunResult exited;
        exited.ending = RunResult::Ending::Exited;
        return exited;
    }

    std::map<std::string, RunResult> answers;
    std::vector<RunRequest> requests;
};
