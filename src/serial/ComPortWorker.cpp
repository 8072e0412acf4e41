// SPDX-License-Identifier: GPL-3.0-or-later
#include "serial/ComPortWorker.h"

// Runs one port test at a time on its own thread, with stop_ as the signal to end early;
// destruction sets it, then waits.
ComPortWorker::~ComPortWorker() {
    RequestStop();
    Join();
}

void ComPortWorker::Start(std::vector<ComPortEntry> entries, SerialPorts& ports, Progress progress,
                          Finished finished) {
    // Joining comes before clearing stop_, or an earlier test asked to stop could carry on.
    Join();
    stop_ = false;
    thread_ =
        std::jthread([this, entries = std::move(entries), &ports, progress = std::move(progress),
                      finished = std::move(finished)]() mutable {
            const bool completed = TestComPorts(entries, ports, stop_, progress);
            finished(completed ? std::optional(std::move(entries)) : std::nullopt);
        });
}

void ComPortWorker::RequestStop() {
    stop_ = true;
}

void ComPortWorker::Join() {
    if (thread_.joinable()) {
        thread_.join();
    }
}
