// SPDX-License-Identifier: GPL-3.0-or-later
#include "serial/ComPortList.h"

#include <gtest/gtest.h>

#include "support/ComPortEntries.h"

namespace {

// Checks how tested serial ports become the rows of a list, and how a controller's port is picked
// from them. An entry takes its name from the device path, and its text adds the test result to
// that name. The rows are sorted, but the pick goes by the order of the entries given.
TEST(ComPortList, EntryTexts) {
    EXPECT_EQ(ComPortListText(TestedEntry("ttyUSB0", true, true)),
              "ttyUSB0 - Tidewarden Controller");
    EXPECT_EQ(ComPortListText(TestedEntry("ttyUSB0", true, false)),
              "ttyUSB0 - Tidewarden Controller (Legacy)");
    EXPECT_EQ(ComPortListText(TestedEntry("ttyACM0", false, false)), "ttyACM0 - None");
}

TEST(ComPortList, NamesAreThePathWithoutTheDeviceFolder) {
    EXPECT_EQ(ComPortEntry::ForDevice("/dev/ttyUSB0").name, "ttyUSB0");
    // Only the leading /dev/ is cut, so a deeper folder stays in the name, and a path elsewhere is
    // kept whole.
    EXPECT_EQ(ComPortEntry::ForDevice("/dev/pts/3").name, "pts/3");
    EXPECT_EQ(ComPortEntry::ForDevice("/tmp/ttyV0").name, "/tmp/ttyV0");
    EXPECT_EQ(ComPortEntry::ForDevice("/dev/ttyUSB0").device, "/dev/ttyUSB0");
}

// Text order puts ttyS10 before ttyS2, since 1 sorts before 2. Each reason has to move along with
// its own row.
TEST(ComPortList, RowsAreSortedAsTextAndKeepTheirReasons) {
    const std::vector<ComPortListRow> rows =
        ComPortListRows({TestedEntry("ttyS2", false, false, "No answer at 115200 or 57600 baud"),
                         TestedEntry("ttyUSB0", true, false), TestedEntry("ttyS10", true, true),
                         TestedEntry("ttyACM0", false, false, "Not a serial port")});
    const std::vector<ComPortListRow> expected{
        {"ttyACM0 - None", "Not a serial port"},
        {"ttyS10 - Tidewarden Controller", ""},
        {"ttyS2 - None", "No answer at 115200 or 57600 baud"},
        {"ttyUSB0 - Tidewarden Controller (Legacy)", ""},
    };
    EXPECT_EQ(rows, expected);
}

TEST(ComPortList, NoEntriesGiveTheSingleNoPortsRow) {
    EXPECT_EQ(ComPortListRows({}), (std::vector<ComPortListRow>{{"No Serial Ports", ""}}));
}

// A legacy controller counts as well: ttyUSB0 wins over the later ttyACM0.
TEST(ComPortList, FirstControllerIsTheFirstInTheOrderGiven) {
    EXPECT_EQ(FirstControllerPort({TestedEntry("ttyUSB1", false, false),
                                   TestedEntry("ttyUSB0", true, false),
                                   TestedEntry("ttyACM0", true, true)}),
              "ttyUSB0");
    EXPECT_EQ(FirstControllerPort({TestedEntry("ttyUSB1", false, false)}), std::nullopt);
    EXPECT_EQ(FirstControllerPort({}), std::nullopt);
}

}  // namespace
