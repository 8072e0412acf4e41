/*
 * Runs TestComPorts on scripted ports and checks which speeds it tries, what it writes into each
 * entry and what it announces. Each port is tried at 115200 and, if that brings no controller, at
 * 57600. The stop flag is read before each attempt; once set, the test returns false and never
 * says Done. Replies and hooks must be scripted before Test is called, since it runs to its end in
 * that call.
 */
#include "serial/ComPortTest.h"

#include <gtest/gtest.h>

#include "support/FakeSerialPorts.h"

namespace {

using Exchanges = std::vector<std::pair<std::string, int>>;

class ComPortTestTest : public ::testing::Test {
protected:
    // Fills the fixture's entries, which the tests then read, since the results are written into
    // them in place.
    bool Test(std::vector<std::string> devices) {
        for (const std::string& device : devices) {
            entries.push_back(ComPortEntry::ForDevice(device));
        }
        return TestComPorts(entries, ports, stop,
                            [this](const std::string& text) { statuses.push_back(text); });
    }

    FakeSerialPorts ports;
    // Atomic, so it can be set while a test is running; here the exchange hook does so.
    std::atomic<bool> stop{false};
    std::vector<ComPortEntry> entries;
    std::vector<std::string> statuses;
};

TEST_F(ComPortTestTest, ControllerAtFullSpeedIsNotAskedAgainAtTheLegacySpeed) {
    ports.AnswerSync("/dev/ttyUSB0", 115200);
    // The legacy speed would answer too, so the single recorded exchange proves that it was not
    // asked.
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
    EXPECT_EQ(ports.exchanges(), (Exchanges{{"/dev/ttyUSB0", 115200}, {"/dev/ttyUSB0", 57600}}));
}

TEST_F(ComPortTestTest, AnythingButTheSyncReplyIsNoController) {
    const std::vector<std::vector<std::uint8_t>> replies{
        {0x14, 0x11}, {0x14}, {}, {0x10, 0x14}, {0x15, 0x10}};
    for (const auto& reply : replies) {
        // A new fake for each reply, so nothing scripted for the last one remains.
        FakeSerialPorts other;
        other.SetExchange("/dev/ttyACM0", 115200, Replied(reply));
        // The same wrong reply waits at both speeds, so neither attempt can find a controller.
        other.SetExchange("/dev/ttyACM0", 57600, Replied(reply));
        std::vector<ComPortEntry> tested{ComPortEntry::ForDevice("/dev/ttyACM0")};
        ASSERT_TRUE(TestComPorts(tested, other, stop, [](const std::string&) {}));
        EXPECT_FALSE(tested[0].found) << testing::PrintToString(reply);
        EXPECT_FALSE(tested[0].fast);
        EXPECT_NE(tested[0].reason, "");
    }
}

TEST_F(ComPortTestTest, EachPortIsAnnouncedAndTheEndSaysDone) {
    ports.AnswerSync("/dev/ttyUSB0", 115200);
    ASSERT_TRUE(Test({"/dev/ttyS4", "/dev/ttyUSB0"}));
    EXPECT_EQ(statuses,
              (std::vector<std::string>{"Testing ttyS4 ...", "Testing ttyUSB0 ...", "Done"}));
    EXPECT_FALSE(entries[0].found);
    // Nothing was scripted for this port; it fails at both speeds, and the test still goes on to
    // the next.
    EXPECT_EQ(entries[0].reason, "No answer at 115200 or 57600 baud");
    EXPECT_TRUE(entries[1].found);
}

TEST_F(ComPortTestTest, AHeldPortNamesItsHolder) {
    ports.SetExchange("/dev/ttyACM0", 115200, Failed(SerialExchange::Outcome::Busy));
    ports.SetExchange("/dev/ttyACM0", 57600, Failed(SerialExchange::Outcome::Busy));
    // When the port is busy, the reason names the process holding it instead of the speeds tried.
    ports.SetHolders("/dev/ttyACM0", {{"ModemManager", 812}});
    ASSERT_TRUE(Test({"/dev/ttyACM0"}));
    EXPECT_EQ(entries[0].reason, "In use by ModemManager (process 812)");
}

TEST_F(ComPortTestTest, StopIsReadBeforeEveryAttempt) {
    // Asked during the first port's first attempt: its second attempt is not made.
    ports.OnExchange([this](const std::string&, int) { stop = true; });
    EXPECT_FALSE(Test({"/dev/ttyS4", "/dev/ttyUSB0"}));
    EXPECT_EQ(ports.exchanges(), (Exchanges{{"/dev/ttyS4", 115200}}));
    EXPECT_EQ(statuses, (std::vector<std::string>{"Testing ttyS4 ..."}));
}

TEST_F(ComPortTestTest, StopAskedBeforeAPortEndsTheTestThere) {
    ports.AnswerSync("/dev/ttyS4", 115200);
    // The first port answers at once, so the flag set during that exchange is next read at the
    // second port. That port has already been announced by then, but no exchange with it is made.
    ports.OnExchange([this](const std::string&, int) { stop = true; });
    EXPECT_FALSE(Test({"/dev/ttyS4", "/dev/ttyUSB0"}));
    EXPECT_EQ(ports.exchanges(), (Exchanges{{"/dev/ttyS4", 115200}}));
    EXPECT_EQ(statuses, (std::vector<std::string>{"Testing ttyS4 ...", "Testing ttyUSB0 ..."}));
}

}  // namespace
