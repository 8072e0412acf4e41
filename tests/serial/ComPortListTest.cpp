#include "serial/ComPortList.h"

#include <gtest/gtest.h>

namespace {

ComPortEntry Entry(std::string name, bool found, bool fast, std::string reason = {}) {
    ComPortEntry entry = ComPortEntry::ForDevice("/dev/" + name);
    entry.found = found;
    entry.fast = fast;
    entry.reason = std::move(reason);
    return entry;
}

TEST(ComPortList, EntryTexts) {
    EXPECT_EQ(ComPortListText(Entry("ttyUSB0", true, true)), "ttyUSB0 - Tidewarden Controller");
    EXPECT_EQ(ComPortListText(Entry("ttyUSB0", true, false)),
              "ttyUSB0 - Tidewarden Controller (Legacy)");
    EXPECT_EQ(ComPortListText(Entry("ttyACM0", false, false)), "ttyACM0 - None");
}

TEST(ComPortList, NamesAreThePathWithoutTheDeviceFolder) {
    EXPECT_EQ(ComPortEntry::ForDevice("/dev/ttyUSB0").name, "ttyUSB0");
    EXPECT_EQ(ComPortEntry::ForDevice("/dev/pts/3").name, "pts/3");
    EXPECT_EQ(ComPortEntry::ForDevice("/tmp/ttyV0").name, "/tmp/ttyV0");
    EXPECT_EQ(ComPortEntry::ForDevice("/dev/ttyUSB0").device, "/dev/ttyUSB0");
}

TEST(ComPortList, RowsAreSortedAsTextAndKeepTheirReasons) {
    const std::vector<ComPortListRow> rows =
        ComPortListRows({Entry("ttyS2", false, false, "No answer at 115200 or 57600 baud"),
                         Entry("ttyUSB0", true, false), Entry("ttyS10", true, true),
                         Entry("ttyACM0", false, false, "Not a serial port")});
    const std::vector<ComPortListRow> expected{
        {"ttyACM0 - None", "Not a serial port"},
        {"ttyS10 - Tidewarden Controller", ""},
        {"ttyS2 - None", "No answer at 115200 or 57600 baud"},
        {"ttyUSB0 - Tidewarden Controller (Legacy)", ""},
    };
    EXPECT_EQ(rows, expected);
}

TEST(ComPortList, NoEntriesGiveTheSingleNoPortsRow) {
    EXPECT_EQ(ComPortListRows({}), (std::vector<ComPortListRow>{{"No COM Ports", ""}}));
}

TEST(ComPortList, FirstControllerIsTheFirstInTheOrderGiven) {
    EXPECT_EQ(FirstControllerPort({Entry("ttyUSB1", false, false), Entry("ttyUSB0", true, false),
                                   Entry("ttyACM0", true, true)}),
              "ttyUSB0");
    EXPECT_EQ(FirstControllerPort({Entry("ttyUSB1", false, false)}), std::nullopt);
    EXPECT_EQ(FirstControllerPort({}), std::nullopt);
}

}  // namespace
