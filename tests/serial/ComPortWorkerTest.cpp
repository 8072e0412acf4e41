// SPDX-License-Identifier: GPL-3.0-or-later
#include "serial/ComPortWorker.h"

#include <future>
#include <thread>

#include <gtest/gtest.h>

#include "support/ComPortEntries.h"
#include "support/FakeSerialPorts.h"

namespace {

using Result = std::optional<std::vector<ComPortEntry>>;

// The promise carries the entries from the worker's thread to this one, so get() also serves as
// the wait for the end of the test.
TEST(ComPortWorker, TestsOnAThreadOfItsOwnAndHandsOverTheEntries) {
    FakeSerialPorts ports;
    ports.AnswerSync("/dev/ttyUSB0", 57600);
    std::promise<Result> result;
    std::thread::id statusThread;
    // Declared after the objects its callbacks refer to, so it is destroyed before them.
    ComPortWorker worker;
    worker.Start(
        UntestedEntries({"/dev/ttyS0", "/dev/ttyUSB0"}), ports,
        [&](const ComPortStep&) { statusThread = std::this_thread::get_id(); },
        [&](Result entries) { result.set_value(std::move(entries)); });
    const Result entries = result.get_future().get();
    // After Join no callback can still be writing statusThread.
    worker.Join();
    ASSERT_TRUE(entries);
    EXPECT_FALSE((*entries)[0].found);
    EXPECT_TRUE((*entries)[1].found);
    EXPECT_FALSE((*entries)[1].fast);
    EXPECT_NE(statusThread, std::this_thread::get_id());
}

TEST(ComPortWorker, AStoppedTestHandsOverNothing) {
    FakeSerialPorts ports;
    ports.Hold();
    std::promise<Result> result;
    ComPortWorker worker;
    worker.Start(
        UntestedEntries({"/dev/ttyS0", "/dev/ttyUSB0"}), ports, [](const ComPortStep&) {},
        [&](Result entries) { result.set_value(std::move(entries)); });
    ASSERT_TRUE(ports.WaitForExchanges(2));
    worker.RequestStop();
    ports.Release();
    // A stopped run still calls the finish callback, with nullopt; without that call get() would
    // never return.
    EXPECT_EQ(result.get_future().get(), std::nullopt);
    EXPECT_EQ(ports.exchanges().size(), 2u) << "no port went on at 57600 baud";
}

TEST(ComPortWorker, TheNextTestWaitsForAWorkerStillInsideAProbe) {
    FakeSerialPorts ports;
    ports.Hold();
    // A plain int is enough: the first run's thread writes it, and it is read only after the
    // second Start has waited for that run.
    int finishedRuns = 0;
    ComPortWorker worker;
    worker.Start(
        UntestedEntries({"/dev/ttyS0"}), ports, [](const ComPortStep&) {},
        [&](Result) { ++finishedRuns; });
    ASSERT_TRUE(ports.WaitForExchanges(1));
    worker.RequestStop();
    // The release needs another thread because Start below blocks this one until the held probe
    // ends. The delay gives Start time to be waiting by then.
    std::thread release([&] {
        std::this_thread::sleep_for(std::chrono::milliseconds(50));
        ports.Release();
    });
    // The second run starts only after the first has ended, and is not stopped.
    std::promise<Result> second;
    worker.Start(
        UntestedEntries({"/dev/ttyS1"}), ports, [](const ComPortStep&) {},
        [&](Result entries) { second.set_value(std::move(entries)); });
    EXPECT_EQ(finishedRuns, 1);
    // A value here means that the stop requested for the first run did not carry over to the
    // second.
    EXPECT_TRUE(second.get_future().get());
    release.join();
}

TEST(ComPortWorker, DestroyingTheWorkerStopsAndWaitsForIt) {
    FakeSerialPorts ports;
    ports.Hold();
    // 0 means not finished, 1 stopped without entries, 2 finished with entries.
    std::atomic<int> finished{0};
    // Lives outside the block because the worker's destructor needs this thread to release the
    // ports, and it is joined only afterwards.
    std::thread release;
    {
        ComPortWorker worker;
        worker.Start(
            UntestedEntries({"/dev/ttyS0", "/dev/ttyS1"}), ports, [](const ComPortStep&) {},
            [&](Result entries) { finished = entries ? 2 : 1; });
        ASSERT_TRUE(ports.WaitForExchanges(1));
        release = std::thread([&] {
            std::this_thread::sleep_for(std::chrono::milliseconds(50));
            ports.Release();
        });
    }
    EXPECT_EQ(finished, 1) << "stopped, and ended before the worker was gone";
    release.join();
}

}  // namespace
