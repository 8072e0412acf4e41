// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <atomic>
#include <chrono>

// Waits while a board does its work on its own.
class Pause {
public:
    virtual ~Pause() = default;

    // Waits for the time; false when the cancel flag was set before it passed.
    virtual bool Wait(std::chrono::milliseconds time, const std::atomic<bool>& cancel) = 0;
};

// Waits on the steady clock, looking at the cancel flag every 50 ms.
class SteadyPause : public Pause {
public:
    bool Wait(std::chrono::milliseconds time, const std::atomic<bool>& cancel) override;
};
