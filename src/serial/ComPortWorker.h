// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <atomic>
#include <functional>
#include <optional>
#include <string>
#include <thread>
#include <vector>

#include "serial/ComPortEntry.h"
#include "serial/ComPortTest.h"
#include "shell/SerialPorts.h"

// Runs the port test on a thread of its own (which tests the ports on
// threads of theirs). The worker shares nothing with its caller but the stop
// flag: the steps of the test and the finished entries go out through the
// callbacks, which are called on the worker's threads, one at a time, and
// must not wait for the caller's thread.
class ComPortWorker {
public:
    using Progress = std::function<void(const ComPortStep&)>;
    // The tested entries, or nothing when the test was stopped.
    using Finished = std::function<void(std::optional<std::vector<ComPortEntry>>)>;

    ComPortWorker() = default;
    // Asks a running test to stop and waits for its thread.
    ~ComPortWorker();
    ComPortWorker(const ComPortWorker&) = delete;
    ComPortWorker& operator=(const ComPortWorker&) = delete;

    // Waits for an earlier test's thread, then tests the entries on a new one.
    void Start(std::vector<ComPortEntry> entries, SerialPorts& ports, Progress progress,
               Finished finished);
    // Asks the test to stop before the ports' next attempts; does not wait.
    void RequestStop();
    // Waits until the test's thread has ended.
    void Join();

private:
    std::atomic<bool> stop_{false};
    std::jthread thread_;  // declared last: ends before the flag it reads
};
