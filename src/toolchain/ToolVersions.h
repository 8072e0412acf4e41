// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <atomic>
#include <chrono>
#include <cstddef>
#include <string>
#include <string_view>

#include "shell/ProcessRunner.h"

// How long and how much a tool may answer a question of the setup check.
struct CheckLimits {
    std::chrono::milliseconds toolTimeout{3000};
    std::size_t outputLimit = kDefaultOutputLimit;
};

// What a found tool said when asked for its version.
struct ToolVersion {
    enum class State {
        Known,       // version holds it
        Unknown,     // it answered, but with no version in its words
        NotWorking,  // it crashed, hung, failed or could not be started; problem says which
    };

    State state = State::Unknown;
    std::string version;
    std::string problem;
};

// Whether arduino-cli has the AVR core, by its own list of installed cores.
struct CoreState {
    enum class State {
        Installed,     // version holds the core's
        NotInstalled,  // the list has no arduino:avr
        Unknown,       // the list could not be had; problem says why
    };

    State state = State::Unknown;
    std::string version;
    std::string problem;
};

// The version of arduino-cli from `arduino-cli version`.
ToolVersion ArduinoCliVersion(const std::string& cli, ProcessRunner& runner,
                              const CheckLimits& limits, const std::atomic<bool>* cancel);

// The version of avrdude from the usage text of `avrdude -?` (avrdude 7 has
// no --version; every avrdude ends its usage with "avrdude version X, URL").
ToolVersion AvrdudeVersion(const std::string& avrdude, ProcessRunner& runner,
                           const CheckLimits& limits, const std::atomic<bool>* cancel);

// Whether arduino-cli lists the AVR core (`arduino-cli core list`).
CoreState AvrCoreOf(const std::string& cli, ProcessRunner& runner, const CheckLimits& limits,
                    const std::atomic<bool>* cancel);

// The IDE 1.x's version from lib/version.txt in its installation; empty when
// it cannot be read. The IDE is never started for it (it would open a window).
std::string Ide1Version(const std::string& installation);

// The IDE 2's version from its AppImage's name (arduino-ide_2.3.2_Linux_64bit)
// or, unpacked, from resources/app/package.json; empty when neither tells.
std::string Ide2Version(const std::string& program);

// The version in a tool's words: the version-like word after the marker
// ("Version:", then blanks, colons or quotes); without a marker, the first word that starts with a
// digit and holds a dot. Empty when there is none.
std::string VersionIn(std::string_view output, std::string_view marker);

// What went wrong in a run that did not end well, for "found, not working: ...":
// "did not answer within 3 s", "crashed (Segmentation fault)", "ended with status 2".
std::string RunProblem(const RunResult& result, std::chrono::milliseconds timeout);
