// SPDX-License-Identifier: GPL-3.0-or-later
#include "serial/ComPortTest.h"

#include <algorithm>
#include <filesystem>
#include <future>

#include <gtest/gtest.h>

#include "support/FakeSerialPorts.h"
#include "support/TempDir.h"

namespace {

using Exchanges = std::vector<std::pair<std::string, int>>;

// Runs the port test against scripted fake ports and keeps what it reports for the checks. Test()
// fills entries, steps and statuses, while TestComPorts changes entries in place and signals a
// stop by returning false. After TestInTheBackground() those three belong to the other thread
// until get() on its future has returned.
class ComPortTestTest : public ::testing::Test {
protected:
    // Appends to entries without clearing them, so a second call within one test would test the
    // earlier devices again.
    bool Test(std::vector<std::string> devices) {
        for (const std::string& device : devices) {
            entries.push_back(ComPortEntry::ForDevice(device));
        }
        // The callback writes plain vectors without a lock, so this relies on the steps being
        // reported one at a time, even with several ports under way.
        return TestComPorts(entries, ports, stop, [this](const ComPortStep& step) {
            steps.push_back(step);
            // A Tested step has no status text, so statuses holds only the announcements and the
            // closing "Done".
            if (const auto text = StatusText(step)) {
                statuses.push_back(*text);
            }
        });
    }

    // The test on a thread of its own, for ports that are held.
    std::future<bool> TestInTheBackground(std::vector<std::string> devices) {
        // The async policy forces a real thread. A deferred call would not start before get(), and
        // a test waiting for held exchanges would wait for nothing. The device list is copied into
        // the lambda because the parameter is gone once this returns.
        return std::async(std::launch::async, [this, devices] { return Test(devices); });
    }

    // Ports tested side by side record their exchanges in no fixed order. Pairs sort by path and
    // then by speed, so 57600 comes before 115200; both sides of a comparison must go through
    // here.
    static Exchanges Sorted(Exchanges exchanges) {
        std::ranges::sort(exchanges);
        return exchanges;
    }

    FakeSerialPorts ports;
    // Atomic because a test sets it while the background thread reads it.
    std::atomic<bool> stop{false};
    std::vector<ComPortEntry> entries;
    std::vector<ComPortStep> steps;
    std::vector<std::string> statuses;
};

TEST_F(ComPortTestTest, ControllerAtFullSpeedIsNotAskedAgainAtTheLegacySpeed) {
    ports.AnswerSync("/dev/ttyUSB0", 115200);
    // The legacy speed would answer too, so a needless second attempt would show up in the
    // recorded exchanges.
    ports.AnswerSync("/dev/ttyUSB0", 57600);
    ASSERT_TRUE(Test({"/dev/ttyUSB0"}));
    EXPECT_TRUE(entries[0].found);
    EXPECT_TRUE(entries[0].fast);
    EXPECT_EQ(entries[0].reason, "");
    EXPECT_EQ(ports.exchanges(), (Exchanges{{"/dev/ttyUSB0", 115200}}));
}

TEST_F(ComPortTestTest, ControllerOnlyAtTheLegacySpeed) {
    ports.AnswerSync("/dev/ttyUSB0", 57600);
    ASSERT_TRUE(Test({"/dev/ttyUSB0"}));
    EXPECT_TRUE(entries[0].found);
    EXPECT_FALSE(entries[0].fast);
    // With a single port the order is fixed: full speed first, the legacy speed only after that
    // has failed.
    EXPECT_EQ(ports.exchanges(), (Exchanges{{"/dev/ttyUSB0", 115200}, {"/dev/ttyUSB0", 57600}}));
}

TEST_F(ComPortTestTest, AnythingButTheSyncReplyIsNoController) {
    const std::vector<std::vector<std::uint8_t>> replies{
        {0x14, 0x11}, {0x14}, {}, {0x10, 0x14}, {0x15, 0x10}};
    for (const auto& reply : replies) {
        // New ports and a new entry for each reply keep the exchanges of one round out of the
        // next.
        FakeSerialPorts other;
        other.SetExchange("/dev/ttyACM0", 115200, Replied(reply));
        other.SetExchange("/dev/ttyACM0", 57600, Replied(reply));
        std::vector<ComPortEntry> tested{ComPortEntry::ForDevice("/dev/ttyACM0")};
        ASSERT_TRUE(TestComPorts(tested, other, stop));
        EXPECT_FALSE(tested[0].found) << testing::PrintToString(reply);
        EXPECT_FALSE(tested[0].fast);
        // Only the presence of a reason matters here; its wording is checked with
        // NoControllerReason.
        EXPECT_NE(tested[0].reason, "");
    }
}

TEST_F(ComPortTestTest, EachPortIsAnnouncedAndTheEndSaysDone) {
    ports.AnswerSync("/dev/ttyUSB0", 115200);
    // Nothing is scripted for ttyS4, which the fake ports treat as silence at both speeds.
    ASSERT_TRUE(Test({"/dev/ttyS4", "/dev/ttyUSB0"}));
    EXPECT_EQ(statuses,
              (std::vector<std::string>{"Testing ttyS4 ...", "Testing ttyUSB0 ...", "Done"}));
    EXPECT_FALSE(entries[0].found);
    EXPECT_EQ(entries[0].reason, "No answer at 115200 or 57600 baud");
    EXPECT_TRUE(entries[1].found);
}

TEST_F(ComPortTestTest, AHeldPortNamesItsHolder) {
    ports.SetExchange("/dev/ttyACM0", 115200, Failed(SerialExchange::Outcome::Busy));
    // Both attempts must meet the same obstacle for the reason to be one plain sentence; differing
    // outcomes are told speed by speed.
    ports.SetExchange("/dev/ttyACM0", 57600, Failed(SerialExchange::Outcome::Busy));
    ports.SetHolders("/dev/ttyACM0", {{"ModemManager", 812}});
    ASSERT_TRUE(Test({"/dev/ttyACM0"}));
    EXPECT_EQ(entries[0].reason, "In use by ModemManager (process 812)");
}

TEST_F(ComPortTestTest, AllPortsAreTestedAtOnceWithTheResultsOfOneAfterAnother) {
    ports.AnswerSync("/dev/ttyUSB0", 57600);
    ports.AnswerSync("/dev/ttyACM0", 115200);
    // Held before the test starts, so that no port can get past its first attempt before the count
    // is taken.
    ports.Hold();
    std::future<bool> tested =
        TestInTheBackground({"/dev/ttyS4", "/dev/ttyUSB0", "/dev/ttyACM0", "/dev/ttyS5"});
    // One port after another would have only the first one's attempt under way.
    ASSERT_TRUE(ports.WaitForExchanges(4));
    ports.Release();
    // Once get() returns the background thread is done with entries, steps and statuses, and they
    // can be read without a lock.
    ASSERT_TRUE(tested.get());
    EXPECT_EQ(entries[0].reason, "No answer at 115200 or 57600 baud");
    EXPECT_TRUE(entries[1].found);
    EXPECT_FALSE(entries[1].fast);
    EXPECT_TRUE(entries[2].found);
    EXPECT_TRUE(entries[2].fast);
    EXPECT_EQ(entries[3].reason, "No answer at 115200 or 57600 baud");
    // Seven exchanges: two for each silent port, two for ttyUSB0, which answers only at 57600, and
    // one for ttyACM0, which answers at once.
    EXPECT_EQ(Sorted(ports.exchanges()), Sorted({{"/dev/ttyS4", 115200},
                                                 {"/dev/ttyS4", 57600},
                                                 {"/dev/ttyUSB0", 115200},
                                                 {"/dev/ttyUSB0", 57600},
                                                 {"/dev/ttyACM0", 115200},
                                                 {"/dev/ttyS5", 115200},
                                                 {"/dev/ttyS5", 57600}}));
    // The starts in the order of the list; each port's end once, with what it found.
    EXPECT_EQ(statuses,
              (std::vector<std::string>{"Testing ttyS4 ...", "Testing ttyUSB0 ...",
                                        "Testing ttyACM0 ...", "Testing ttyS5 ...", "Done"}));
    // Counts the Tested steps per entry; at() throws if a step carries an index outside the list.
    std::vector<int> ends(entries.size(), 0);
    for (const ComPortStep& step : steps) {
        if (step.kind == ComPortStep::Kind::Tested) {
            ++ends.at(step.index);
            EXPECT_EQ(step.entry.found, entries[step.index].found);
            EXPECT_EQ(step.entry.reason, entries[step.index].reason);
        }
    }
    EXPECT_EQ(ends, (std::vector<int>{1, 1, 1, 1}));
    EXPECT_EQ(steps.back().kind, ComPortStep::Kind::Done);
}

TEST_F(ComPortTestTest, AStopEndsEveryPortAfterItsAttemptUnderWay) {
    ports.Hold();
    std::future<bool> tested = TestInTheBackground({"/dev/ttyS4", "/dev/ttyUSB0"});
    // Both first attempts must be under way before the stop is set, or a port might not be probed
    // at all.
    ASSERT_TRUE(ports.WaitForExchanges(2));
    // Set before the release: the other way round, a port could go on to 57600 before it saw the
    // stop.
    stop = true;
    ports.Release();
    EXPECT_FALSE(tested.get());
    EXPECT_EQ(Sorted(ports.exchanges()),
              Sorted({{"/dev/ttyS4", 115200}, {"/dev/ttyUSB0", 115200}}));
    // A stopped test does not announce "Done".
    EXPECT_EQ(statuses, (std::vector<std::string>{"Testing ttyS4 ...", "Testing ttyUSB0 ..."}));
}

TEST_F(ComPortTestTest, AStopBeforeTheTestProbesNothing) {
    stop = true;
    EXPECT_FALSE(Test({"/dev/ttyS4", "/dev/ttyUSB0"}));
    EXPECT_TRUE(ports.exchanges().empty());
    // The first port is announced before the stop is noticed, so one status appears although
    // nothing was probed.
    EXPECT_EQ(statuses, (std::vector<std::string>{"Testing ttyS4 ..."}));
}

TEST_F(ComPortTestTest, ADeviceListedTwiceIsTestedOneTimeAfterTheOther) {
    // Tested at once, the second test would find the device held by the first.
    const TempDir folder;
    // Real files are needed, since only the file system can tell that the link and the device are
    // the same.
    const std::string device = folder / "ttyUSB0";
    WriteFile(device, "");
    const std::string link = folder / "by-id";
    std::filesystem::create_symlink(device, link);
    const struct {
        const char* what;
        std::string first;
    } cases[] = {{"the same path twice", device}, {"a link and the device it leads to", link}};
    for (const auto& c : cases) {
        FakeSerialPorts other;
        std::vector<ComPortEntry> tested{ComPortEntry::ForDevice(c.first),
                                         ComPortEntry::ForDevice(device)};
        ASSERT_TRUE(TestComPorts(tested, other, stop)) << c.what;
        // Compared unsorted on purpose: both speeds of the first entry must come before the second
        // entry begins.
        EXPECT_EQ(
            other.exchanges(),
            (Exchanges{{c.first, 115200}, {c.first, 57600}, {device, 115200}, {device, 57600}}))
            << c.what;
        EXPECT_EQ(tested[1].reason, "No answer at 115200 or 57600 baud") << c.what;
    }
}

}  // namespace
