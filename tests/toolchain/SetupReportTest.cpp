// SPDX-License-Identifier: GPL-3.0-or-later
#include "toolchain/SetupReport.h"

#include <nlohmann/json.hpp>

#include <gtest/gtest.h>

namespace {

// Holds one item of each mark, with the missing one at index 1; the JSON test reads that index and
// the completeness test erases it, so the order matters.
SetupReport Sample() {
    SetupReport report;
    report.Add(CheckSection::Tools, CheckMark::Found, "arduino-cli",
               "/home/u/.local/bin/arduino-cli, version 0.35.3");
    report.Add(CheckSection::Tools, CheckMark::Missing, "avrdude", "Not found.");
    report.Add(CheckSection::SerialPorts, CheckMark::Warning, "ttyUSB0", "Permission denied");
    return report;
}

TEST(SetupReport, TextHasOneLinePerItemWithItsMarkNameAndText) {
    EXPECT_EQ(ReportText(Sample()),
              "found    arduino-cli: /home/u/.local/bin/arduino-cli, version 0.35.3\n"
              "missing  avrdude: Not found.\n"
              "warning  ttyUSB0: Permission denied\n");
}

TEST(SetupReport, JsonHoldsTheSameItemsForScripts) {
    const nlohmann::json json = nlohmann::json::parse(ReportJson(Sample()));
    EXPECT_EQ(json["complete"], false);
    // An assert rather than an expect, because the lines below index into the array and must not
    // run past its end.
    ASSERT_EQ(json["items"].size(), 3u);
    EXPECT_EQ(json["items"][1], (nlohmann::json{{"section", "tools"},
                                                {"mark", "missing"},
                                                {"name", "avrdude"},
                                                {"text", "Not found."}}));
    EXPECT_EQ(json["items"][2]["section"], "serial");
    // An empty report has to give an empty array. A missing key would read as null here, which
    // does not equal an array.
    EXPECT_EQ(nlohmann::json::parse(ReportJson({}))["items"], nlohmann::json::array());
}

// A file name or a tool's words can hold anything.
TEST(SetupReport, OutsideBytesCannotBreakTheTextOrTheJson) {
    SetupReport report;
    report.Add(CheckSection::Libraries, CheckMark::Found, "T\xc3\xa9st.h",
               "in /x/\"q\"\\\x1b[2J\nline\xff\xfe end");
    // In the text each control character and each invalid byte turns into one question mark, so
    // the embedded newline cannot split the item over two lines. Valid UTF-8, quotes and
    // backslashes stay as they are.
    EXPECT_EQ(ReportText(report), "found    T\xc3\xa9st.h: in /x/\"q\"\\?[2J?line?? end\n");
    const nlohmann::json json = nlohmann::json::parse(ReportJson(report));
    EXPECT_EQ(json["items"][0]["name"], "T\xc3\xa9st.h");
    // JSON can escape control characters, so they survive the round trip. Only the bytes ff and
    // fe, which are never valid UTF-8, are replaced, each by U+FFFD (ef bf bd).
    EXPECT_EQ(json["items"][0]["text"], "in /x/\"q\"\\\x1b[2J\nline\xef\xbf\xbd\xef\xbf\xbd end");
}

TEST(SetupReport, CompleteUnlessSomethingIsMissing) {
    SetupReport report = Sample();
    EXPECT_FALSE(report.Complete());
    EXPECT_EQ(ReportSummary(report),
              "1 item is missing: the sketch cannot be built or uploaded until it is fixed; 1 "
              "warning besides.");
    // Drops avrdude, leaving one found item and one warning.
    report.items.erase(report.items.begin() + 1);
    EXPECT_TRUE(report.Complete()) << "warnings are allowed";
    EXPECT_EQ(ReportSummary(report),
              "Everything building and uploading the sketch needs is there; 1 warning below.");
    EXPECT_EQ(ReportSummary({}), "Everything building and uploading the sketch needs is there.");
}

}  // namespace
