// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <algorithm>
#include <chrono>
#include <string>

#include <benchmark/benchmark.h>

// A time the serial benchmarks hold each run to: the slowest run is shown
// beside the target, with whether it was met.
class SerialTarget {
public:
    using Milliseconds = std::chrono::duration<double, std::milli>;

    struct Limit {
        Milliseconds time;
        bool inclusive;  // the target itself still passes
    };
    static Limit Below(Milliseconds time) { return {time, false}; }
    static Limit AtMost(Milliseconds time) { return {time, true}; }

    SerialTarget(benchmark::State& state, Limit limit) : state_(state), limit_(limit) {}

    // One run's seconds, as the run's time.
    void Measured(double seconds) {
        state_.SetIterationTime(seconds);
        slowest_ = std::max(slowest_, Milliseconds(seconds * 1000));
    }

    void Report() {
        const bool met = limit_.inclusive ? slowest_ <= limit_.time : slowest_ < limit_.time;
        state_.counters["slowest_ms"] = slowest_.count();
        state_.counters["target_ms"] = limit_.time.count();
        state_.SetLabel(std::string(limit_.inclusive ? "target <= " : "target < ") +
                        std::to_string(static_cast<long>(limit_.time.count())) +
                        " ms: " + (met ? "pass" : "FAIL"));
    }

private:
    benchmark::State& state_;
    Limit limit_;
    Milliseconds slowest_{0};
};
