// SPDX-License-Identifier: GPL-3.0-or-later
// Find Controller over 1, 2 and 4 silent ports and one answering bootloader,
// all tested at once, against the time of one silent port alone: the real
// serial code and waits over pseudo-terminals with stand-in bootloaders on
// their other sides. Every port is tested at once, so the ports cost the
// time of the slowest, whatever their number.
#include <atomic>
#include <chrono>
#include <memory>
#include <string>
#include <vector>

#include <benchmark/benchmark.h>

#include "FigureTable.h"
#include "platform/PosixSerialPorts.h"
#include "serial/ComPortTest.h"
#include "support/BootloaderStandIn.h"

namespace {

using Clock = std::chrono::steady_clock;
using Boards = std::vector<std::unique_ptr<BootloaderStandIn>>;

// The seconds a test of the boards' ports takes; found counts the
// controllers it found.
double TestBoards(const Boards& boards, int& found) {
    std::string list;
    std::vector<ComPortEntry> entries;
    for (const auto& board : boards) {
        list += (list.empty() ? "" : ":") + board->device();
        entries.push_back(ComPortEntry::ForDevice(board->device()));
    }
    PosixSerialPorts ports(list);
    const std::atomic<bool> stop{false};
    const Clock::time_point start = Clock::now();
    TestComPorts(entries, ports, stop);
    const double seconds = std::chrono::duration<double>(Clock::now() - start).count();
    found = 0;
    for (const ComPortEntry& entry : entries) {
        found += entry.found ? 1 : 0;
    }
    return seconds;
}

void FindControllerOverSilentPorts(benchmark::State& state) {
    for (auto _ : state) {
        Boards alone;
        alone.push_back(std::make_unique<BootloaderStandIn>(BootloaderStandIn::Silent()));
        int found = 0;
        const double silentPort = TestBoards(alone, found);
        double total = silentPort;
        for (const int silent : {1, 2, 4}) {
            Boards boards;
            for (int board = 0; board < silent; ++board) {
                boards.push_back(std::make_unique<BootloaderStandIn>(BootloaderStandIn::Silent()));
            }
            boards.push_back(
                std::make_unique<BootloaderStandIn>(BootloaderStandIn::AnswersAt({115200})));
            const double seconds = TestBoards(boards, found);
            if (found != 1) {
                state.SkipWithError("the answering bootloader was not the one controller found");
                return;
            }
            total += seconds;
            const double ratio = seconds / silentPort;
            state.counters["ratio_" + std::to_string(silent)] = ratio;
            AddFigure({5 + silent,
                       "Find Controller, " + std::to_string(silent) + " silent port" +
                           (silent > 1 ? "s" : "") + " and a controller vs one silent port",
                       WithUnit(seconds, "s") + " vs " + WithUnit(silentPort, "s"), ratio, true,
                       1.1});
        }
        state.SetIterationTime(total);
    }
}
BENCHMARK(FindControllerOverSilentPorts)->UseManualTime()->Iterations(1)->Unit(benchmark::kSecond);

}  // namespace
