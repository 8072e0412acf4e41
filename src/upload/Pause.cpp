// SPDX-License-Identifier: GPL-3.0-or-later
#include "upload/Pause.h"

#include <algorithm>
#include <thread>

// Sleeps in slices of at most 50 ms towards a deadline fixed on entry. The flag is looked at
// before the clock, so a cancel already set wins even over a zero wait.
bool SteadyPause::Wait(std::chrono::milliseconds time, const std::atomic<bool>& cancel) {
    constexpr std::chrono::milliseconds kLook(50);
    const auto end = std::chrono::steady_clock::now() + time;
    for (;;) {
        if (cancel.load()) {
            return false;
        }
        const auto now = std::chrono::steady_clock::now();
        if (now >= end) {
            return true;
        }
        std::this_thread::sleep_for(
            std::min<std::chrono::steady_clock::duration>(kLook, end - now));
    }
}
