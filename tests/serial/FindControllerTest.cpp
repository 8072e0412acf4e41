// SPDX-License-Identifier: GPL-3.0-or-later
#include "serial/FindController.h"

#include <gtest/gtest.h>

#include "serial/ComPortTest.h"
#include "support/TestServices.h"

namespace {

// Records what the command asked of the window; the test runs at once, or is
// stopped as the user would stop it.
class RecordingView : public FindControllerView {
public:
    // Takes the same ports as the command, so the test behind the view meets the answers scripted
    // for the command.
    explicit RecordingView(SerialPorts& ports) : ports_(ports) {}

    std::optional<std::vector<ComPortEntry>> TestPorts(std::vector<ComPortEntry> entries) override {
        // Recorded before the test runs, so a stopped test also leaves its count.
        tested = entries.size();
        // The flag takes its value once, at the start: a stop here comes before the first probe,
        // not in the middle of one.
        const std::atomic<bool> stop{stopTest};
        // The entries came by value and are tested in place; nullopt tells the command that the
        // user stopped.
        if (!TestComPorts(entries, ports_, stop)) {
            return std::nullopt;
        }
        return entries;
    }
    void SetPortPane(const std::string& text) override { pane = text; }
    void ShowList(const std::vector<ComPortEntry>& entries) override { list = entries; }

    bool stopTest = false;
    // An optional without a value means that the command never made the call. That keeps an
    // untouched pane apart from one set to empty text.
    std::optional<std::size_t> tested;
    std::optional<std::string> pane;
    std::optional<std::vector<ComPortEntry>> list;

private:
    SerialPorts& ports_;
};

// The command on the fake serial ports and prompter of the test services.
class FindControllerTest : public ::testing::Test, protected TestServices {
protected:
    FindControllerOutcome Run() { return FindController(serial, prompter, view); }

    std::vector<std::string> ListedNames() const {
        std::vector<std::string> names;
        // value() throws when no list was shown, so the test fails instead of comparing an empty
        // list.
        for (const ComPortEntry& entry : view.list.value()) {
            names.push_back(entry.name);
        }
        return names;
    }

    // Can bind to serial because the TestServices base is constructed before this member.
    RecordingView view{serial};
};

// An empty list and a list that cannot be read have the same outcome when they come from the first
// listing.
TEST_F(FindControllerTest, NoPortsEmptiesThePortPane) {
    for (const FakeSerialPorts::List& list :
         {FakeSerialPorts::List(std::vector<std::string>{}), FakeSerialPorts::List()}) {
        // Services of its own for each round, so that messages and listings are counted from zero.
        TestServices none;
        none.serial.SetLists({list});
        RecordingView shown(none.serial);
        EXPECT_EQ(FindController(none.serial, none.prompter, shown),
                  FindControllerOutcome::NoPorts);
        EXPECT_EQ(none.prompter.messages(),
                  std::vector<std::string>{"No serial ports on this computer"});
        EXPECT_EQ(shown.pane, "");
        EXPECT_FALSE(shown.tested);
        EXPECT_FALSE(shown.list);
        // With nothing counted, the ports are not listed a second time.
        EXPECT_EQ(none.serial.listings(), 1);
    }
}

TEST_F(FindControllerTest, AListThatCannotBeReadTheSecondTimeIsAnError) {
    // The command lists the ports twice: the first listing gives the count, the second the names.
    // Only a failure of the second is reported as an error.
    serial.SetLists({std::vector<std::string>{"/dev/ttyUSB0"}, std::nullopt});
    EXPECT_EQ(Run(), FindControllerOutcome::ListError);
    EXPECT_EQ(prompter.messages(),
              std::vector<std::string>{"Error getting the list of serial ports"});
    EXPECT_FALSE(view.pane);
    EXPECT_FALSE(view.tested);
    EXPECT_FALSE(view.list);
}

TEST_F(FindControllerTest, TheSecondListGivesAtMostTheCountedPorts) {
    // The first listing counts one port and the second holds two, so ttyUSB1 is cut off and
    // neither tested nor shown.
    serial.SetLists({std::vector<std::string>{"/dev/ttyUSB0"},
                     std::vector<std::string>{"/dev/ttyUSB0", "/dev/ttyUSB1"}});
    EXPECT_EQ(Run(), FindControllerOutcome::NoController);
    EXPECT_EQ(ListedNames(), std::vector<std::string>{"ttyUSB0"});
}

TEST_F(FindControllerTest, TheFirstControllerInTheSystemsOrderGoesToThePane) {
    serial.SetDevices({"/dev/ttyUSB1", "/dev/ttyS0", "/dev/ttyACM0"});
    serial.AnswerSync("/dev/ttyS0", 57600);
    // Answers at the higher speed but stands later in the list; position decides, not speed.
    // Sorted by name, ttyACM0 would come first.
    serial.AnswerSync("/dev/ttyACM0", 115200);
    EXPECT_EQ(Run(), FindControllerOutcome::Found);
    EXPECT_EQ(view.pane, "ttyS0") << "not ttyACM0, the first in the sorted list";
    EXPECT_EQ(ListedNames(), (std::vector<std::string>{"ttyUSB1", "ttyS0", "ttyACM0"}));
    EXPECT_TRUE(prompter.shown().empty());
}

TEST_F(FindControllerTest, NoControllerLeavesThePaneAndListsEveryPort) {
    serial.SetDevices({"/dev/ttyUSB1", "/dev/ttyS0"});
    EXPECT_EQ(Run(), FindControllerOutcome::NoController);
    // The pane is left alone here, whereas a computer without ports has it emptied.
    EXPECT_FALSE(view.pane);
    EXPECT_EQ(ListedNames(), (std::vector<std::string>{"ttyUSB1", "ttyS0"}));
    for (const ComPortEntry& entry : *view.list) {
        EXPECT_FALSE(entry.found);
        EXPECT_EQ(entry.reason, "No answer at 115200 or 57600 baud");
    }
}

TEST_F(FindControllerTest, AStoppedTestChangesNothing) {
    serial.SetDevices({"/dev/ttyUSB0"});
    // The port would answer, so it is the stop alone that keeps it out of the pane.
    serial.AnswerSync("/dev/ttyUSB0", 115200);
    view.stopTest = true;
    EXPECT_EQ(Run(), FindControllerOutcome::Stopped);
    EXPECT_EQ(view.tested, 1u);
    EXPECT_FALSE(view.pane);
    EXPECT_FALSE(view.list);
    EXPECT_TRUE(prompter.shown().empty());
}

}  // namespace
