// SPDX-License-Identifier: GPL-3.0-or-later
// The window's start to its first frame, and its peak memory, on a virtual X
// server, against a minimal Qt program with a tab widget, a menu bar and a
// status bar started and ended the same way, showing the program's frame (its
// size and number of tabs) with nothing on its pages.
#include <sys/stat.h>

#include <algorithm>
#include <fstream>
#include <string>
#include <vector>

#include <benchmark/benchmark.h>

#include "AgainstBaseline.h"
#include "BenchFolder.h"
#include "BenchProcess.h"
#include "FigureTable.h"
#include "VirtualScreen.h"

namespace {

// What a window printed when it ended after its first frame.
struct Frame {
    std::vector<std::string> size;  // width, height and number of tabs
    long long peakKibibytes = 0;
};

// A home of its own (no settings file, no session bus) whose programs draw
// on the screen and end after their first frame.
class WindowHome {
public:
    explicit WindowHome(const VirtualScreen& screen) : display_(screen.display()) {
        ::mkdir(runtime_.c_str(), 0700);
    }

    // One run, and what its window printed into frame; not ok when it printed
    // no frame.
    ProcessRun Run(const std::vector<std::string>& arguments, Frame& frame) const {
        ProcessRun run = RunProcess(arguments, environment_, output_);
        std::ifstream printed(output_);
        frame = Frame{};
        std::string value;
        for (int i = 0; i < 3 && printed >> value; ++i) {
            frame.size.push_back(value);
        }
        printed >> frame.peakKibibytes;
        run.ok = run.ok && frame.size.size() == 3 && frame.peakKibibytes > 0;
        return run;
    }

private:
    BenchFolder folder_;
    std::string display_;
    std::string output_ = folder_.path() + "/output.txt";
    std::string runtime_ = folder_.path() + "/run";
    std::vector<std::string> environment_{"HOME=" + folder_.path(),
                                          "XDG_CONFIG_HOME=" + folder_.path() + "/.config",
                                          "XDG_RUNTIME_DIR=" + runtime_,
                                          "DBUS_SESSION_BUS_ADDRESS=unix:path=" + runtime_ + "/bus",
                                          "PATH=/usr/bin:/bin",
                                          "LANG=C.UTF-8",
                                          "DISPLAY=" + display_,
                                          "QT_QPA_PLATFORM=xcb",
                                          "TWGEN_EXIT_AFTER_FIRST_FRAME=1"};
};

// One run of each comes first, so that neither pays for caches the other
// filled. The peak memory is each program's own (VmHWM, as
// a child's rusage would also count the benchmark's memory it was started
// from).
void WindowFirstFrame(benchmark::State& state) {
    const VirtualScreen screen;
    if (screen.display().empty()) {
        state.SkipWithError("Xvfb could not be started");
        return;
    }
    const WindowHome twgenHome(screen);
    const WindowHome baselineHome(screen);
    const std::vector<std::string> twgen{TWGEN_EXECUTABLE};
    Frame frame;
    if (!twgenHome.Run(twgen, frame).ok) {
        state.SkipWithError("the window did not show");
        return;
    }
    std::vector<std::string> baseline{TWGEN_WINDOW_BASELINE};
    baseline.insert(baseline.end(), frame.size.begin(), frame.size.end());
    if (!baselineHome.Run(baseline, frame).ok) {
        state.SkipWithError("the baseline window did not show");
        return;
    }
    AgainstBaseline runs;
    long long twgenPeak = 0;
    long long baselinePeak = 0;
    for (auto _ : state) {
        const ProcessRun run = twgenHome.Run(twgen, frame);
        twgenPeak = std::max(twgenPeak, frame.peakKibibytes);
        const ProcessRun base = baselineHome.Run(baseline, frame);
        baselinePeak = std::max(baselinePeak, frame.peakKibibytes);
        runs.Add(state, run, base);
    }
    if (!runs.Report(state)) {
        return;
    }
    state.counters["baseline_MiB"] = static_cast<double>(baselinePeak) / 1024;
    state.counters["twgen_MiB"] = static_cast<double>(twgenPeak) / 1024;
    const double peakRatio = static_cast<double>(twgenPeak) / static_cast<double>(baselinePeak);
    state.counters["peak_ratio"] = peakRatio;
    // Both are kept where they were, within the target they have long had.
    AddFigure({1, "window start to its first frame vs a minimal Qt window",
               WithUnit(runs.ProgramMilliseconds(state), "ms") + " vs " +
                   WithUnit(runs.BaselineMilliseconds(state), "ms"),
               runs.Ratio(), true, 1.2});
    AddFigure({2, "window peak memory vs a minimal Qt window",
               WithUnit(static_cast<double>(twgenPeak) / 1024, "MiB") + " vs " +
                   WithUnit(static_cast<double>(baselinePeak) / 1024, "MiB"),
               peakRatio, true, 1.2});
}
BENCHMARK(WindowFirstFrame)->UseManualTime()->Unit(benchmark::kMillisecond)->Iterations(100);

}  // namespace
