// SPDX-License-Identifier: GPL-3.0-or-later
// Testing one port for a controller, with the real serial code over a
// pseudo-terminal with a stand-in bootloader on its other side, at the real
// waits: a port that cannot be opened, a live bootloader, a silent port.
// Each figure is the whole test of the port (both speeds where it comes to
// that, and the reason for a port without a controller), shown with its
// target and whether it was met.
#include <fcntl.h>
#include <grp.h>
#include <sys/ioctl.h>
#include <sys/stat.h>
#include <sys/wait.h>
#include <unistd.h>

#include <atomic>
#include <chrono>
#include <functional>
#include <optional>
#include <string>
#include <vector>

#include <benchmark/benchmark.h>

#include "SerialTarget.h"
#include "platform/PosixSerialPorts.h"
#include "serial/ComPortTest.h"
#include "support/BootloaderStandIn.h"

namespace {

using Clock = std::chrono::steady_clock;

// Seconds the test of the one port on the device takes, and what it found.
double TestPort(const std::string& device, ComPortEntry& entry) {
    PosixSerialPorts ports(device);
    std::vector<ComPortEntry> entries{ComPortEntry::ForDevice(device)};
    const std::atomic<bool> stop{false};
    const Clock::time_point start = Clock::now();
    TestComPorts(entries, ports, stop);
    const double seconds = std::chrono::duration<double>(Clock::now() - start).count();
    entry = entries.front();
    return seconds;
}

// TestPort as a user without privileges, who cannot open a port another
// program holds exclusively; as root, in a child process that drops them.
// Nothing when the child failed.
std::optional<double> TestPortAsUser(const std::string& device) {
    ComPortEntry entry;
    if (::geteuid() != 0) {
        const double seconds = TestPort(device, entry);
        return entry.found ? std::nullopt : std::optional(seconds);
    }
    int report[2];
    if (::pipe(report) != 0) {
        return std::nullopt;
    }
    const pid_t child = ::fork();
    if (child == 0) {
        ::close(report[0]);
        if (::setgroups(0, nullptr) != 0 || ::setgid(65534) != 0 || ::setuid(65534) != 0) {
            ::_exit(1);
        }
        const double seconds = TestPort(device, entry);
        (void)!::write(report[1], &seconds, sizeof seconds);
        ::_exit(entry.found ? 1 : 0);
    }
    ::close(report[1]);
    double seconds = 0;
    const bool reported = child > 0 && ::read(report[0], &seconds, sizeof seconds) ==
                                           static_cast<ssize_t>(sizeof seconds);
    ::close(report[0]);
    int status = 0;
    const bool passed = child > 0 && ::waitpid(child, &status, 0) == child && WIFEXITED(status) &&
                        WEXITSTATUS(status) == 0;
    return reported && passed ? std::optional(seconds) : std::nullopt;
}

// A port whose board was unplugged: the device is gone.
void UnopenablePortGone(benchmark::State& state) {
    std::string device;
    {
        const BootloaderStandIn board(BootloaderStandIn::Silent());
        device = board.device();
    }
    SerialTarget target(state, SerialTarget::Below(std::chrono::milliseconds(10)));
    for (auto _ : state) {
        ComPortEntry entry;
        target.Measured(TestPort(device, entry));
        if (entry.found || entry.reason.empty()) {
            state.SkipWithError("the gone port was not reported");
            return;
        }
    }
    target.Report();
}
BENCHMARK(UnopenablePortGone)->UseManualTime()->Iterations(20)->Unit(benchmark::kMillisecond);

// A port another program holds exclusively; telling why also looks for the
// programs holding it.
void UnopenablePortHeld(benchmark::State& state) {
    const BootloaderStandIn board(BootloaderStandIn::AnswersAt({115200, 57600}));
    const int held = ::open(board.device().c_str(), O_RDWR | O_NOCTTY | O_CLOEXEC);
    if (::chmod(board.device().c_str(), 0666) != 0 || held < 0 || ::ioctl(held, TIOCEXCL) != 0) {
        state.SkipWithError("the port could not be held");
        return;
    }
    SerialTarget target(state, SerialTarget::Below(std::chrono::milliseconds(10)));
    for (auto _ : state) {
        const std::optional<double> seconds = TestPortAsUser(board.device());
        if (!seconds) {
            ::close(held);
            state.SkipWithError("the held port was opened");
            return;
        }
        target.Measured(*seconds);
    }
    ::close(held);
    target.Report();
}
BENCHMARK(UnopenablePortHeld)->UseManualTime()->Iterations(20)->Unit(benchmark::kMillisecond);

// A bootloader answering at 115200 baud, found after the one-second wait
// for the board to start.
void LiveBootloader(benchmark::State& state) {
    const BootloaderStandIn board(BootloaderStandIn::AnswersAt({115200}));
    SerialTarget target(state, SerialTarget::AtMost(ProbeTiming{}.settle * 1.05));
    for (auto _ : state) {
        ComPortEntry entry;
        target.Measured(TestPort(board.device(), entry));
        if (!entry.found || !entry.fast) {
            state.SkipWithError("the bootloader was not found at 115200 baud");
            return;
        }
    }
    target.Report();
}
BENCHMARK(LiveBootloader)->UseManualTime()->Iterations(3)->Unit(benchmark::kMillisecond);

// A port where nothing answers: both speeds wait out the start and the read
// time-out, six seconds an attempt. Beyond those waits each attempt may cost
// what a port that cannot be opened may (opening, closing, and looking for
// the programs holding the port, for the reason).
void SilentPort(benchmark::State& state) {
    const BootloaderStandIn board(BootloaderStandIn::Silent());
    const ProbeTiming timing;
    const std::chrono::milliseconds ownWork(10);
    SerialTarget target(state,
                        SerialTarget::AtMost(2 * (timing.settle + timing.readTimeout + ownWork)));
    for (auto _ : state) {
        ComPortEntry entry;
        target.Measured(TestPort(board.device(), entry));
        if (entry.found) {
            state.SkipWithError("a silent port had a controller");
            return;
        }
    }
    target.Report();
}
BENCHMARK(SilentPort)->UseManualTime()->Iterations(1)->Unit(benchmark::kMillisecond);

}  // namespace
