// The window's start to its first frame, and its peak memory, on a virtual X
// server, against a minimal Qt program with a tab widget, a menu bar and a
// status bar started and ended the same way, showing the program's frame (its
// size and number of tabs) with nothing on its pages.
#include <sys/stat.h>

#include <fstream>
#include <sstream>
#include <string>
#include <vector>

#include <benchmark/benchmark.h>

#include "BenchFolder.h"
#include "BenchProcess.h"
#include "VirtualScreen.h"

namespace {

// A home of its own (no settings file, no session bus) whose programs draw
// on the screen and end after their first frame.
class WindowHome {
public:
    explicit WindowHome(const VirtualScreen& screen) : display_(screen.display()) {
        ::mkdir(runtime_.c_str(), 0700);
    }

    ProcessRun Run(const std::vector<std::string>& arguments) const {
        return RunProcess(arguments, environment_, output());
    }

    // What the last run printed.
    std::string Printed() const {
        std::ifstream in(output());
        std::ostringstream text;
        text << in.rdbuf();
        return text.str();
    }

private:
    std::string output() const { return folder_.path() + "/output.txt"; }

    BenchFolder folder_;
    std::string display_;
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

// Runs alternate, so both programs meet the same machine; the reported time
// is the window's. One run of each comes first, so that neither pays for
// caches the other filled.
void WindowFirstFrame(benchmark::State& state) {
    const VirtualScreen screen;
    if (screen.display().empty()) {
        state.SkipWithError("Xvfb could not be started");
        return;
    }
    const WindowHome twgenHome(screen);
    const WindowHome baselineHome(screen);
    const std::vector<std::string> twgen{TWGEN_EXECUTABLE};
    if (!twgenHome.Run(twgen).ok) {
        state.SkipWithError("the window did not show");
        return;
    }
    // The window's width, height and number of tabs.
    std::vector<std::string> baseline{TWGEN_WINDOW_BASELINE};
    std::istringstream frame(twgenHome.Printed());
    for (std::string value; frame >> value;) {
        baseline.push_back(value);
    }
    if (baseline.size() != 4 || !baselineHome.Run(baseline).ok) {
        state.SkipWithError("the baseline window did not show");
        return;
    }
    double twgenSeconds = 0;
    double baselineSeconds = 0;
    double twgenPeak = 0;
    double baselinePeak = 0;
    bool ok = true;
    for (auto _ : state) {
        const ProcessRun run = twgenHome.Run(twgen);
        const ProcessRun base = baselineHome.Run(baseline);
        ok = ok && run.ok && base.ok;
        twgenSeconds += run.seconds;
        baselineSeconds += base.seconds;
        twgenPeak = std::max(twgenPeak, run.peakMiB);
        baselinePeak = std::max(baselinePeak, base.peakMiB);
        state.SetIterationTime(run.seconds);
    }
    if (!ok) {
        state.SkipWithError("a run failed");
        return;
    }
    const auto runs = static_cast<double>(state.iterations());
    state.counters["baseline_ms"] = baselineSeconds * 1000 / runs;
    state.counters["twgen_ms"] = twgenSeconds * 1000 / runs;
    state.counters["ratio"] = twgenSeconds / baselineSeconds;
    state.counters["baseline_MiB"] = baselinePeak;
    state.counters["twgen_MiB"] = twgenPeak;
    state.counters["peak_ratio"] = twgenPeak / baselinePeak;
    state.SetLabel("ratio and peak_ratio target <= 1.2");
}
BENCHMARK(WindowFirstFrame)->UseManualTime()->Unit(benchmark::kMillisecond)->Iterations(20);

}  // namespace
