// SPDX-License-Identifier: GPL-3.0-or-later
// Each file writer and the features header reader, in process: one write of
// the file from the default settings into a sketchbook of the benchmark's own.
#include <sstream>
#include <string>

#include <benchmark/benchmark.h>

#include "BenchFolder.h"
#include "cli/HeadlessPrompter.h"
#include "credentials/PortalCredentials.h"
#include "credentials/WifiCredentials.h"
#include "features/FeatureSet.h"
#include "features/FeaturesHeader.h"
#include "memory/MemorySketch.h"
#include "memory/MemoryTable.h"
#include "platform/PosixFileReplacer.h"
#include "platform/SystemClock.h"
#include "sketch/ControllerOptions.h"
#include "sketch/ControllerSketch.h"
#include "sketch/CustomMenu.h"
#include "sketch/RelayConfig.h"
#include "stdlib/StdSketch.h"
#include "stdlib/WebBanner.h"

namespace {

// A sketchbook of its own, the program's clock and file replacer, and the
// headless run's message boxes.
struct WriterBench {
    // Stops the benchmark with the box the writer showed.
    void Fail(benchmark::State& state) const {
        // The messages gather over the whole run, so the text may also hold boxes from iterations
        // before the failing one.
        state.SkipWithError(("not written: " + messages.str()).c_str());
    }

    // The order of the members matters: the folder is made before the paths built from it, and the
    // message stream before the prompter that is given it.
    const BenchFolder folder;
    const std::string sketchbook = folder.path() + "/Arduino";
    const std::string libraries = sketchbook + "/libraries";
    std::ostringstream messages;
    HeadlessPrompter prompter{messages};
    SystemClock clock;
    PosixFileReplacer files;
};

// Writes the file once an iteration; stops at the first failure.
template <typename Write>
void WriteEachIteration(benchmark::State& state, const WriterBench& bench, Write write) {
    // Nothing is removed between iterations, so each write after the first runs with the earlier
    // output still in the sketchbook. After an error is reported the loop must be left at once,
    // hence the return.
    for (auto _ : state) {
        if (!write()) {
            bench.Fail(state);
            return;
        }
    }
}

void ControllerSketchWrite(benchmark::State& state) {
    WriterBench bench;
    const FeatureSet features;
    const RelayConfig relay;
    const ControllerOptions options;
    const CustomMenu menu;
    const WifiCredentials wifi;
    const PortalCredentials portal;
    // Choice and generation are given as a matching pair, both 09x.
    const LibraryVersion version{LibraryChoice::Force09x, LibraryGeneration::V09x};
    // The settings are gathered before the loop, so the time measured is that of the write and not
    // of building them.
    const ControllerSketchInputs inputs{features, relay, options, menu, wifi, portal, version};
    WriteEachIteration(state, bench, [&] {
        return WriteControllerSketch(inputs, bench.sketchbook, bench.clock, bench.prompter,
                                     bench.files)
            .written;
    });
}

void FeaturesHeaderWrite(benchmark::State& state) {
    WriterBench bench;
    FeatureSet features;
    // One set serves all iterations, so a change made to it by a write would carry over to the
    // next. The header goes under the libraries folder, not straight into the sketchbook as the
    // sketches do.
    WriteEachIteration(state, bench, [&] {
        return WriteFeaturesHeader(features, bench.libraries, bench.clock, bench.prompter,
                                   bench.files)
            .written;
    });
}

void MemorySketchWrite(benchmark::State& state) {
    WriterBench bench;
    // Built once outside the loop, which leaves filling the table out of the time.
    const MemoryTable table(LibraryGeneration::V09x, TemperatureUnit::Fahrenheit);
    WriteEachIteration(state, bench, [&] {
        return WriteMemorySketch(table, CustomColors::Off, bench.sketchbook, bench.clock,
                                 bench.prompter, bench.files)
            .written;
    });
}

void StandardSketchWrite(benchmark::State& state) {
    WriterBench bench;
    const StdConfig config;
    const WebBannerLabels banner;
    const WifiCredentials wifi;
    const StdSketchInputs inputs{config, banner, wifi};
    WriteEachIteration(state, bench, [&] {
        return WriteStdSketch(inputs, bench.sketchbook, bench.clock, bench.prompter, bench.files)
            .written;
    });
}

// Reads back the header the writer wrote.
void FeaturesHeaderRead(benchmark::State& state) {
    WriterBench bench;
    FeatureSet written;
    // One untimed write supplies the file to read. If it fails, the benchmark ends before its loop
    // starts.
    if (!WriteFeaturesHeader(written, bench.libraries, bench.clock, bench.prompter, bench.files)
             .written) {
        bench.Fail(state);
        return;
    }
    // Made from the same libraries folder the writer was given, so the reader opens the header
    // just written.
    const std::string path = FeaturesHeaderPath(bench.libraries);
    for (auto _ : state) {
        // A fresh set each time keeps one read's result from reaching the next; constructing it is
        // part of the measured time.
        FeatureSet features;
        if (!ReadFeaturesHeader(features, path)) {
            state.SkipWithError("the header was not read");
            break;
        }
        // Nothing else uses the set, so this keeps the compiler from dropping the work that filled
        // it.
        benchmark::DoNotOptimize(features);
    }
}

}  // namespace

// No iteration count is fixed for these five, so the library picks one for each by its running
// time.
BENCHMARK(ControllerSketchWrite)->Unit(benchmark::kMicrosecond);
BENCHMARK(FeaturesHeaderWrite)->Unit(benchmark::kMicrosecond);
BENCHMARK(MemorySketchWrite)->Unit(benchmark::kMicrosecond);
BENCHMARK(StandardSketchWrite)->Unit(benchmark::kMicrosecond);
BENCHMARK(FeaturesHeaderRead)->Unit(benchmark::kMicrosecond);
