// SPDX-License-Identifier: GPL-3.0-or-later
// The whole headless run, twgen --generate controller as a process, against a
// plain C++ program that writes the same bytes to the same files and puts
// them on the disk as safely.
#include <algorithm>
#include <filesystem>
#include <fstream>
#include <sstream>
#include <string>
#include <string_view>
#include <vector>

#include <benchmark/benchmark.h>

#include "AgainstBaseline.h"
#include "BenchFolder.h"
#include "BenchProcess.h"
#include "FigureTable.h"
#include "TracedProcess.h"

namespace {

namespace fs = std::filesystem;

// A home of its own with a fixed generation stamp, so that every run writes
// the same sketch folder and the same bytes.
class BenchHome {
public:
    std::string Path(std::string_view name) const {
        return folder_.path() + "/" + std::string(name);
    }

    // Runs the program with its standard output in the file output.
    ProcessRun Run(const std::vector<std::string>& arguments, const std::string& output) const {
        return RunProcess(arguments, environment_, output);
    }

    // The same, traced: its system calls and peak memory.
    TracedRun Trace(const std::vector<std::string>& arguments, const std::string& output) const {
        return TraceProcess(arguments, environment_, output);
    }

private:
    BenchFolder folder_;
    std::vector<std::string> environment_{
        "HOME=" + folder_.path(), "XDG_CONFIG_HOME=" + folder_.path() + "/.config",
        "PATH=/usr/bin:/bin", "SOURCE_DATE_EPOCH=1700000000", "LC_ALL=C"};
};

std::string ReadAll(const std::string& path) {
    std::ifstream in(path, std::ios::binary);
    std::ostringstream bytes;
    bytes << in.rdbuf();
    return bytes.str();
}

// The peak memory of the largest of a few traced runs and the system calls
// of the last; not ok when one failed.
TracedRun TraceRuns(const BenchHome& home, const std::vector<std::string>& arguments,
                    const std::string& output) {
    TracedRun most;
    most.ok = true;
    for (int run = 0; run < 5; ++run) {
        const TracedRun traced = home.Trace(arguments, output);
        most.ok = most.ok && traced.ok;
        most.systemCalls = traced.systemCalls;
        most.peakKibibytes = std::max(most.peakKibibytes, traced.peakKibibytes);
    }
    return most;
}

// The whole twgen --generate controller process against the baseline, a plain
// program that writes the same bytes to the same files of a home of its own
// (one home each, so that neither replaces the other's files): the time of
// interleaved runs, then the system calls and peak memory of traced ones.
void HeadlessControllerProcess(benchmark::State& state) {
    const BenchHome twgenHome;
    const BenchHome baselineHome;
    const std::string twgenOutput = twgenHome.Path("written.txt");
    const std::string baselineOutput = baselineHome.Path("written.txt");
    const std::vector<std::string> twgen{TWGEN_EXECUTABLE, "--generate", "controller"};
    if (!twgenHome.Run(twgen, twgenOutput).ok) {
        state.SkipWithError("twgen --generate controller failed");
        return;
    }
    // The baseline gets each file twgen wrote, at the same place in its home,
    // with a copy of the bytes.
    std::vector<std::string> baseline{TWGEN_HEADLESS_BASELINE};
    std::istringstream written(ReadAll(twgenOutput));
    int copies = 0;
    for (std::string path; std::getline(written, path);) {
        const std::string copy = baselineHome.Path("expected-" + std::to_string(copies++));
        fs::copy_file(path, copy);
        baseline.push_back(baselineHome.Path(fs::relative(path, twgenHome.Path("")).string()));
        baseline.push_back(copy);
    }
    if (copies == 0 || !baselineHome.Run(baseline, baselineOutput).ok) {
        state.SkipWithError("the baseline failed");
        return;
    }
    AgainstBaseline runs;
    for (auto _ : state) {
        const ProcessRun run = twgenHome.Run(twgen, twgenOutput);
        runs.Add(state, run, baselineHome.Run(baseline, baselineOutput));
    }
    if (!runs.Report(state)) {
        return;
    }
    const TracedRun twgenTraced = TraceRuns(twgenHome, twgen, twgenOutput);
    const TracedRun baselineTraced = TraceRuns(baselineHome, baseline, baselineOutput);
    if (!twgenTraced.ok || !baselineTraced.ok) {
        state.SkipWithError("a traced run failed");
        return;
    }
    const auto twgenPeak = static_cast<double>(twgenTraced.peakKibibytes) / 1024;
    const auto baselinePeak = static_cast<double>(baselineTraced.peakKibibytes) / 1024;
    state.counters["twgen_MiB"] = twgenPeak;
    state.counters["baseline_MiB"] = baselinePeak;
    state.counters["twgen_calls"] = static_cast<double>(twgenTraced.systemCalls);
    state.counters["baseline_calls"] = static_cast<double>(baselineTraced.systemCalls);
    AddFigure({3, "--generate controller, wall time vs a plain writer",
               WithUnit(runs.ProgramMilliseconds(state), "ms") + " vs " +
                   WithUnit(runs.BaselineMilliseconds(state), "ms"),
               runs.Ratio(), true, 1.2});
    AddFigure({4, "--generate controller, peak memory vs a plain writer",
               WithUnit(twgenPeak, "MiB") + " vs " + WithUnit(baselinePeak, "MiB"),
               twgenPeak / baselinePeak, true, 1.3});
    // What the program does beyond writing its files: reading the settings
    // and the installed features, the local time, the folders it keeps.
    AddFigure({5, "--generate controller, system calls beyond a plain writer's",
               std::to_string(twgenTraced.systemCalls) + " vs " +
                   std::to_string(baselineTraced.systemCalls),
               static_cast<double>(twgenTraced.systemCalls) -
                   static_cast<double>(baselineTraced.systemCalls),
               false, 12});
}
BENCHMARK(HeadlessControllerProcess)
    ->UseManualTime()
    ->Iterations(100)
    ->Unit(benchmark::kMillisecond);

}  // namespace
