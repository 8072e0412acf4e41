// SPDX-License-Identifier: GPL-3.0-or-later
#include <future>
#include <memory>

#include <gtest/gtest.h>

#include "platform/PosixSerialPorts.h"
#include "serial/ComPortList.h"
#include "serial/ComPortTest.h"
#include "serial/FindController.h"
#include "support/BootloaderStandIn.h"
#include "support/ComPortEntries.h"
#include "support/ScriptedPrompter.h"

namespace {

using namespace std::chrono_literals;

// Short waits, so that a silent port costs a fraction of a second.
constexpr ProbeTiming kQuick{300ms, 20ms};

// Joins the device paths with colons, the form in which PosixSerialPorts is given its ports here.
// Devices /dev/pts/3 and /dev/pts/4 become "/dev/pts/3:/dev/pts/4"; the first gets no colon before
// it, and an empty list gives an empty string. The order of the boards is kept, which the tests on
// list order rely on.
std::string PortList(std::initializer_list<const BootloaderStandIn*> boards) {
    std::string list;
    for (const BootloaderStandIn* board : boards) {
        list += (list.empty() ? "" : ":") + board->device();
    }
    return list;
}

// Tests the stand-ins' ports over real pseudo-terminals.
std::vector<ComPortEntry> TestBoards(std::initializer_list<const BootloaderStandIn*> boards) {
    PosixSerialPorts ports(PortList(boards), kQuick);
    std::vector<ComPortEntry> entries;
    const std::vector<std::string> devices = ports.ListDevices().value();
    for (const std::string& device : devices) {
        entries.push_back(ComPortEntry::ForDevice(device));
    }
    // Stays false, so the run is never cut short and must report true. The results are written
    // into the entries passed in.
    const std::atomic<bool> stop{false};
    EXPECT_TRUE(TestComPorts(entries, ports, stop));
    return entries;
}

// The board would answer at both speeds, but an answer at 115200 settles the matter, so the
// recorded requests must hold that speed alone. The last check waits for the port to be closed
// again after the test.
TEST(ProbeOverPty, FoundAtFullSpeedAndNotAskedAtTheLegacySpeed) {
    BootloaderStandIn board(BootloaderStandIn::AnswersAt({115200, 57600}));
    const std::vector<ComPortEntry> entries = TestBoards({&board});
    ASSERT_EQ(entries.size(), 1u);
    EXPECT_TRUE(entries[0].found);
    EXPECT_TRUE(entries[0].fast);
    EXPECT_EQ(ComPortListText(entries[0]), board.name() + " - Tidewarden Controller");
    EXPECT_EQ(board.requests(), std::vector<int>{115200});
    EXPECT_TRUE(board.WaitUntilClosed());
}

// Silence at 115200 leads to a second request at 57600. An answer there sets found but leaves fast
// false, and that is what adds "(Legacy)" to the list text.
TEST(ProbeOverPty, FoundOnlyAtTheLegacySpeed) {
    BootloaderStandIn board(BootloaderStandIn::AnswersAt({57600}));
    const std::vector<ComPortEntry> entries = TestBoards({&board});
    EXPECT_TRUE(entries[0].found);
    EXPECT_FALSE(entries[0].fast);
    EXPECT_EQ(ComPortListText(entries[0]), board.name() + " - Tidewarden Controller (Legacy)");
    EXPECT_EQ(board.requests(), (std::vector<int>{115200, 57600}));
}

// Each case must end without a controller and with a reason that tells what happened. Received
// bytes are shown in hex and no more than two of them, so a flood of 3000 bytes reads "55 55",
// while a lone byte reads "14". A line that hangs up fails differently at each speed: it is lost
// during the first and cannot be opened for the second.
TEST(ProbeOverPty, AnswersOtherThanTheSyncReplyFindNoController) {
    struct Case {
        const char* what;
        BootloaderStandIn::Behaviour behaviour;
        std::string reason;
    };
    const std::vector<Case> cases{
        {"0x14 and then something else", BootloaderStandIn::Replies({0x14, 0x11}),
         "An answer that is not the bootloader's sync reply at 115200 or 57600 baud "
         "(received 14 11)"},
        {"a single byte", BootloaderStandIn::Replies({0x14}),
         "An answer that is not the bootloader's sync reply at 115200 or 57600 baud "
         "(received 14)"},
        {"a flood", BootloaderStandIn::Replies(std::vector<std::uint8_t>(3000, 0x55)),
         "An answer that is not the bootloader's sync reply at 115200 or 57600 baud "
         "(received 55 55)"},
        {"silence", BootloaderStandIn::Silent(), "No answer at 115200 or 57600 baud"},
        {"a line that hangs up", BootloaderStandIn::HangsUp(),
         "At 115200 baud, the device went away; at 57600 baud, there is no such device"},
    };
    for (const Case& c : cases) {
        BootloaderStandIn board(c.behaviour);
        const std::vector<ComPortEntry> entries = TestBoards({&board});
        EXPECT_FALSE(entries[0].found) << c.what;
        EXPECT_EQ(entries[0].reason, c.reason) << c.what;
        EXPECT_EQ(ComPortListText(entries[0]), board.name() + " - None") << c.what;
    }
}

// Calls Exchange directly, below the check for a sync reply, so the bytes come back unjudged and
// can be compared one for one with those sent.
TEST(ProbeOverPty, TheLineIsRawSoEveryByteArrivesAsSent) {
    // Carriage return, line feed and the flow-control bytes would be changed
    // or swallowed by a terminal that is not raw.
    for (const std::vector<std::uint8_t>& reply :
         {std::vector<std::uint8_t>{0x0D, 0x0A}, std::vector<std::uint8_t>{0x13, 0x11},
          std::vector<std::uint8_t>{0x03, 0x7F}}) {
        BootloaderStandIn board(BootloaderStandIn::Replies(reply));
        PosixSerialPorts ports(board.device(), kQuick);
        const std::uint8_t request[]{0x30, 0x20};
        const SerialExchange exchange = ports.Exchange(board.device(), 115200, request, 2);
        EXPECT_EQ(exchange.outcome, SerialExchange::Outcome::Exchanged);
        EXPECT_EQ(exchange.reply, reply);
    }
}

// Records what the command asked of the window, and the test's statuses.
class ListView : public FindControllerView {
public:
    // Keeps only a reference, so the ports must outlive the view.
    explicit ListView(SerialPorts& ports) : ports_(ports) {}

    // Works on its own copy of the entries and hands that back as the result. The callback keeps a
    // status only for those steps that StatusText has words for.
    std::optional<std::vector<ComPortEntry>> TestPorts(std::vector<ComPortEntry> tested) override {
        const std::atomic<bool> stop{false};
        TestComPorts(tested, ports_, stop, [this](const ComPortStep& step) {
            if (const auto text = StatusText(step)) {
                statuses.push_back(*text);
            }
        });
        return tested;
    }
    void SetPortPane(const std::string& text) override { pane = text; }
    // Keeps the entries in the order given and the rows made from them, because the two orders can
    // differ and the tests check both.
    void ShowList(const std::vector<ComPortEntry>& shown) override {
        entries = shown;
        rows = ComPortListRows(shown);
    }

    // A starting value that is no port name, so a run that never sets the pane can be told from
    // one that does.
    std::string pane = "unchanged";
    std::vector<ComPortListRow> rows;
    std::vector<std::string> statuses;
    std::vector<ComPortEntry> entries;

private:
    SerialPorts& ports_;
};

// Checks that the pane follows the order in which ports are listed, while the rows shown are
// sorted by their text.
TEST(ProbeOverPty, TwoControllersThePaneNamesTheFirstFound) {
    BootloaderStandIn first(BootloaderStandIn::AnswersAt({115200}));
    BootloaderStandIn second(BootloaderStandIn::AnswersAt({57600}));
    // The list is in the given order, which sorts the other way round.
    const bool firstSortsFirst = first.name() + " - " < second.name() + " - ";
    // Lists the boards against their sorting order. If first is pts/3 and second is pts/4, the
    // ports are given as pts/4, pts/3: the pane must then name pts/4, although the top row starts
    // with pts/3. Without the swap both orders could agree and the test would show nothing.
    const BootloaderStandIn& listedFirst = firstSortsFirst ? second : first;
    const BootloaderStandIn& listedSecond = firstSortsFirst ? first : second;
    PosixSerialPorts ports(PortList({&listedFirst, &listedSecond}), kQuick);
    ScriptedPrompter prompter;
    ListView view(ports);
    EXPECT_EQ(FindController(ports, prompter, view), FindControllerOutcome::Found);
    EXPECT_EQ(view.pane, listedFirst.name());
    ASSERT_EQ(view.rows.size(), 2u);
    EXPECT_EQ(view.rows[0].text.substr(0, listedSecond.name().size()), listedSecond.name());
}

// The statuses and results of a run of Find Controller over the boards' ports.
struct FoundRun {
    FindControllerOutcome outcome;
    std::vector<std::string> statuses;
    std::string pane;
    std::vector<ComPortEntry> entries;
};

// Builds new ports, prompter and view for each run, so nothing carries over from one to the next.
// The result holds copies, since the view ends with this function.
FoundRun FindOver(const std::string& portList) {
    PosixSerialPorts ports(portList, kQuick);
    ScriptedPrompter prompter;
    ListView view(ports);
    const FindControllerOutcome outcome = FindController(ports, prompter, view);
    return {outcome, view.statuses, view.pane, view.entries};
}

// Runs all five ports together, then each one alone, and builds from the single runs what the
// joint run should have given. Outcome, pane, statuses, entries and rows must all agree.
TEST(ProbeOverPty, AllPortsAtOnceGiveWhatOneAfterAnotherGives) {
    // Two controllers, two silent ports and one with a wrong answer.
    BootloaderStandIn silent(BootloaderStandIn::Silent());
    BootloaderStandIn legacy(BootloaderStandIn::AnswersAt({57600}));
    BootloaderStandIn other(BootloaderStandIn::Replies({0x14, 0x11}));
    BootloaderStandIn fast(BootloaderStandIn::AnswersAt({115200}));
    BootloaderStandIn alsoSilent(BootloaderStandIn::Silent());
    // The same list gives the joint run its ports and the loop below its order, so entries at
    // equal positions belong to the same board.
    const std::initializer_list<const BootloaderStandIn*> boards{&silent, &legacy, &other, &fast,
                                                                 &alsoSilent};
    const FoundRun atOnce = FindOver(PortList(boards));

    // One port after another: each port alone, in the order of the list.
    FoundRun oneByOne{FindControllerOutcome::NoController, {}, "unchanged", {}};
    for (const BootloaderStandIn* board : boards) {
        const FoundRun alone = FindOver(board->device());
        // Only the first status of a single run is taken, the one for its port. "Done" is added
        // once after the loop, so five boards make six expected statuses.
        oneByOne.statuses.push_back(alone.statuses.front());
        oneByOne.entries.push_back(alone.entries.front());
        // Only the first find counts: legacy, second in the list, sets the pane, and fast, fourth
        // in the list, must not replace it.
        if (alone.outcome == FindControllerOutcome::Found &&
            oneByOne.outcome != FindControllerOutcome::Found) {
            oneByOne.outcome = FindControllerOutcome::Found;
            oneByOne.pane = alone.pane;
        }
    }
    oneByOne.statuses.push_back("Done");

    EXPECT_EQ(atOnce.outcome, oneByOne.outcome);
    // The legacy board answers only at the second speed, so the fast one can be known earlier. The
    // pane must still go by position in the list, not by who answered first.
    EXPECT_EQ(atOnce.pane, legacy.name()) << "the first found in the list's order";
    EXPECT_EQ(atOnce.pane, oneByOne.pane);
    EXPECT_EQ(atOnce.statuses, oneByOne.statuses);
    ASSERT_EQ(atOnce.entries.size(), oneByOne.entries.size());
    for (std::size_t i = 0; i < atOnce.entries.size(); ++i) {
        const ComPortEntry& entry = atOnce.entries[i];
        EXPECT_EQ(entry.name, oneByOne.entries[i].name);
        EXPECT_EQ(ComPortListText(entry), ComPortListText(oneByOne.entries[i])) << entry.name;
        EXPECT_EQ(entry.reason, oneByOne.entries[i].reason) << entry.name;
    }
    // Fixed expectations besides the comparison, since two runs that were wrong in the same way
    // would still agree.
    EXPECT_EQ(atOnce.entries[0].reason, "No answer at 115200 or 57600 baud");
    EXPECT_EQ(atOnce.entries[4].reason, "No answer at 115200 or 57600 baud");
    EXPECT_EQ(ComPortListText(atOnce.entries[1]),
              legacy.name() + " - Tidewarden Controller (Legacy)");
    EXPECT_EQ(ComPortListRows(atOnce.entries), ComPortListRows(oneByOne.entries));
}

// Removes one of three ports in the middle of a test and checks that its neighbours get the
// results they would have had anyway.
TEST(ProbeOverPty, APortThatGoesAwayLeavesTheOthersAsTheyWere) {
    BootloaderStandIn board(BootloaderStandIn::AnswersAt({115200}));
    BootloaderStandIn silent(BootloaderStandIn::Silent());
    // Held by pointer so that it can be destroyed while the test runs. Its name is copied first,
    // because the pointer is null after the reset.
    auto leaving = std::make_unique<BootloaderStandIn>(BootloaderStandIn::Silent());
    const std::string leavingName = leaving->name();
    // Waits long enough for the port to go while it is open.
    PosixSerialPorts ports(PortList({&board, leaving.get(), &silent}), {300ms, 500ms});
    std::vector<ComPortEntry> entries =
        UntestedEntries({board.device(), leaving->device(), silent.device()});
    const std::atomic<bool> stop{false};
    // The task uses entries, ports and stop by reference, so entries must not be read before get()
    // returns. If an assertion leaves early, the future is destroyed before those three, as it was
    // declared last, and its destructor waits for the task.
    std::future<bool> tested =
        std::async(std::launch::async, [&] { return TestComPorts(entries, ports, stop); });
    // Waiting for the open comes before the reset; otherwise the port could vanish before the test
    // had reached it.
    ASSERT_TRUE(leaving->WaitUntilOpened());
    leaving.reset();
    ASSERT_TRUE(tested.get());
    EXPECT_TRUE(entries[0].found);
    EXPECT_TRUE(entries[0].fast);
    EXPECT_EQ(board.requests(), std::vector<int>{115200});
    EXPECT_FALSE(entries[1].found);
    EXPECT_EQ(entries[1].name, leavingName);
    // Gone while open, or before it was opened again.
    EXPECT_TRUE(
        entries[1].reason ==
            "At 115200 baud, the device went away; at 57600 baud, there is no such device" ||
        entries[1].reason == "There is no such device")
        << entries[1].reason;
    EXPECT_FALSE(entries[2].found);
    EXPECT_EQ(entries[2].reason, "No answer at 115200 or 57600 baud");
    // The silent port was still asked at both speeds, so the loss of its neighbour did not end its
    // test early.
    EXPECT_EQ(silent.requests(), (std::vector<int>{115200, 57600}));
}

}  // namespace
