// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <signal.h>

#include <atomic>
#include <thread>

// Ctrl-C and SIGTERM as the stop flag of a headless command that runs
// threads. While it lives the two signals are blocked in the thread that made
// it and in every thread started after, and one thread of its own waits for
// them: the flag is set at once whichever thread the system would have
// picked, and no call of the command is broken off by a handler. Made before
// the command starts a thread; processes started from it unblock them.
class StopSignals {
public:
    // What a second signal does: end the program at once, as an unhandled
    // signal would, or only stop again (a command whose tools must be ended
    // first).
    enum class Again { EndsTheProgram, Stops };

    explicit StopSignals(Again again);
    ~StopSignals();
    StopSignals(const StopSignals&) = delete;
    StopSignals& operator=(const StopSignals&) = delete;

    const std::atomic<bool>& stop() const { return stop_; }

private:
    void Watch(Again again);

    sigset_t signals_{};
    sigset_t previous_{};
    std::atomic<bool> stop_{false};
    std::atomic<bool> ending_{false};
    std::thread watcher_;
};
