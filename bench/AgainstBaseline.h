// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <benchmark/benchmark.h>

#include "BenchProcess.h"

// A program's runs against its baseline's, run in turn so that both meet the
// same machine; the iteration time is the program's.
class AgainstBaseline {
public:
    // One iteration: a run of the program and one of its baseline.
    void Add(benchmark::State& state, const ProcessRun& program, const ProcessRun& baseline) {
        ok_ = ok_ && program.ok && baseline.ok;
        programSeconds_ += program.seconds;
        baselineSeconds_ += baseline.seconds;
        state.SetIterationTime(program.seconds);
    }

    // The mean times and their ratio as counters; after a failed run, the
    // error instead. Whether every run succeeded.
    bool Report(benchmark::State& state) const {
        if (!ok_) {
            state.SkipWithError("a run failed");
            return false;
        }
        state.counters["baseline_ms"] = BaselineMilliseconds(state);
        state.counters["twgen_ms"] = ProgramMilliseconds(state);
        state.counters["ratio"] = Ratio();
        return true;
    }

    double ProgramMilliseconds(const benchmark::State& state) const {
        return programSeconds_ * 1000 / static_cast<double>(state.iterations());
    }
    double BaselineMilliseconds(const benchmark::State& state) const {
        return baselineSeconds_ * 1000 / static_cast<double>(state.iterations());
    }
    double Ratio() const { return programSeconds_ / baselineSeconds_; }

private:
    bool ok_ = true;
    double programSeconds_ = 0;
    double baselineSeconds_ = 0;
};
