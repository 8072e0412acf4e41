// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <atomic>
#include <chrono>
#include <cstddef>
#include <functional>
#include <optional>
#include <string>
#include <string_view>
#include <utility>
#include <vector>

// The most output of one run kept by default.
inline constexpr std::size_t kDefaultOutputLimit = 64 * 1024;

// One run of an outside tool, from an argument vector, never through a shell.
struct RunRequest {
    std::string program;                 // the executable's path; not looked up on PATH
    std::vector<std::string> arguments;  // after the program's name
    std::string workingFolder;           // empty: this program's
    // Variables set for the tool on top of this program's environment.
    std::vector<std::pair<std::string, std::string>> environment;
    // The longest the run may take; none: no limit.
    std::optional<std::chrono::milliseconds> timeout;
    // The most of the output kept in RunResult::output, and the longest line
    // passed to onLine; the rest is read and dropped.
    std::size_t outputLimit = kDefaultOutputLimit;
    // Set (from any thread, or a signal handler) to end the run.
    const std::atomic<bool>* cancel = nullptr;
    // Called on the running thread with each line of output (standard output
    // and error together) as it comes, without its end ('\n', '\r' or
    // "\r\n"), complete true; and, when the output stops in the middle of a
    // line, with that line so far, complete false, so that a progress bar
    // drawn in place can be followed.
    std::function<void(std::string_view line, bool complete)> onLine;
    // Called on the running thread with the output as it comes, in pieces of
    // any size, unbounded and unsplit (for bars drawn with '#' on a pipe).
    std::function<void(std::string_view piece)> onOutput;
};

// How one run ended.
struct RunResult {
    enum class Ending {
        Exited,      // exitCode holds its status
        Signalled,   // ended by signal (a crash); reason names it
        TimedOut,    // ended at the time-out
        Cancelled,   // ended because cancel was set
        NotStarted,  // could not be started; error and reason say why
    };

    Ending ending = Ending::NotStarted;
    int exitCode = 0;
    int signal = 0;
    int error = 0;           // with NotStarted: the errno
    std::string reason;      // with NotStarted and Signalled: the system's description
    std::string output;      // standard output and error as they came, at most outputLimit bytes
    bool truncated = false;  // more output came than was kept

    bool Succeeded() const { return ending == Ending::Exited && exitCode == 0; }
};

// Runs outside tools to their end: the Arduino compiler, avrdude and their
// version queries.
class ProcessRunner {
public:
    virtual ~ProcessRunner() = default;

    // Runs the program in a process group of its own, with nothing on its
    // standard input, and waits for it. At the time-out or the cancel the
    // whole group is ended and waited for; whatever the program leaves
    // running in its group when it ends is ended too.
    virtual RunResult Run(const RunRequest& request) = 0;
};
