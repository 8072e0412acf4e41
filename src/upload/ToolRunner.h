#pragma once

#include <atomic>
#include <chrono>
#include <functional>
#include <string>
#include <string_view>

#include "upload/ToolCommand.h"

// One run of a tool: the command and how long it may take.
struct ToolRequest {
    ToolCommand command;
    std::chrono::milliseconds timeout{0};
};

// How a tool's run ended, and what it wrote.
struct ToolResult {
    enum class Ending {
        Exited,      // status holds the exit code
        Signalled,   // status holds the signal
        TimedOut,    // it ran past its time-out and was ended
        Cancelled,   // the cancel flag was set and it was ended
        NotStarted,  // reason says why
    };

    Ending ending = Ending::NotStarted;
    int status = 0;
    std::string output;  // standard output and error as they came, bounded
    std::string reason;

    bool succeeded() const { return ending == Ending::Exited && status == 0; }
};

// Runs a tool from its argument vector in a process group of its own and
// waits for it. The output goes to the callback as it comes, in pieces of any
// size. When the cancel flag is set, or the time-out passes, the whole group
// is ended and waited for.
class ToolRunner {
public:
    virtual ~ToolRunner() = default;

    virtual ToolResult Run(const ToolRequest& request, const std::atomic<bool>& cancel,
                           const std::function<void(std::string_view)>& output) = 0;
};
