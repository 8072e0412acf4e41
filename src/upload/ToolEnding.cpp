// SPDX-License-Identifier: GPL-3.0-or-later
#include "upload/ToolEnding.h"

namespace {

// "90 seconds", "10 minutes".
std::string Duration(std::chrono::milliseconds timeout) {
    // The cast drops any part of a second: 1500 ms counts as 1.
    const auto seconds = std::chrono::duration_cast<std::chrono::seconds>(timeout).count();
    // Minutes are used from two whole ones up, so the plural always fits: 120 gives "2 minutes",
    // while 60 and 150 stay "60 seconds" and "150 seconds".
    if (seconds >= 120 && seconds % 60 == 0) {
        return std::to_string(seconds / 60) + " minutes";
    }
    return std::to_string(seconds) + (seconds == 1 ? " second" : " seconds");
}

}  // namespace

std::string ToolEndingSentence(std::string_view tool, const RunResult& result,
                               std::chrono::milliseconds timeout, std::string_view place) {
    const std::string name = std::string(tool) + (place.empty() ? "" : " on " + std::string(place));
    switch (result.ending) {
        case RunResult::Ending::NotStarted:
            // Uses the bare tool name, as a tool that never started did not run on any port.
            return std::string(tool) + " could not be started: " + result.reason + ".";
        case RunResult::Ending::TimedOut:
            return name + " did not finish within " + Duration(timeout) + " and was stopped.";
        case RunResult::Ending::Signalled:
            return name + " was ended by signal " + std::to_string(result.signal) + ".";
        case RunResult::Ending::Exited:
        case RunResult::Ending::Cancelled:
            // The empty text leaves the wording to the caller, which knows the tool's output or
            // handles the cancel itself.
            break;
    }
    return {};
}
