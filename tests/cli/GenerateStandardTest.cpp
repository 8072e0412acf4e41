// SPDX-License-Identifier: GPL-3.0-or-later
#include <filesystem>

#include <gtest/gtest.h>

#include "support/CrlfText.h"
#include "support/ExpectedText.h"
#include "support/TwgenHome.h"

namespace fs = std::filesystem;

namespace {

// `twgen --generate standard` in a home folder of its own, at 01/02/2012 09:30.
class GenerateStandardRun : public ::testing::Test {
protected:
    ProgramResult Run() { return home.Run({"--generate", "standard"}); }

    std::string StorePath() const { return home.StorePath(); }
    // Month, day and two-digit year, then hour and minute, make up the name that folder and file
    // share.
    std::string SketchPath() const { return home / "Arduino/TW_010212_0930/TW_010212_0930.pde"; }

    TwgenHome home{"1325496600"};
};

TEST_F(GenerateStandardRun, NothingSavedWritesTheDefaultsAndPrintsThePath) {
    const ProgramResult result = Run();
    EXPECT_EQ(result.status, 0) << result.err;
    EXPECT_EQ(result.out, SketchPath() + "\n");
    EXPECT_EQ(result.err, "");
    // The whole sketch is compared, so the expected text has to be turned to CRLF line ends first.
    EXPECT_EQ(ReadFile(SketchPath()), Crlf(ExpectedText("standard/TW_010212_0930.pde")));
    EXPECT_FALSE(fs::exists(StorePath()));
}

TEST_F(GenerateStandardRun, SavedValuesAndBannerAreUsedAndNothingIsSaved) {
    // WM2Interval is saved as 0, which has to count as a saved value and not as none. OverheatTemp
    // is saved as 5000, yet the sketch gets 265 and the run still ends with 0.
    const std::string store =
        R"({"": {"RegistrySavePrompt": 0},
            "Standard Libraries": {"Temp": 1, "WebBanner": 1, "DisableHeater": 1,
                                   "WM2Interval": 0, "OverheatTemp": 5000},
            "WebBanner": {"id": "reef keeper", "r8n": "Return Pump"}})";
    WriteFile(StorePath(), store);
    const ProgramResult result = Run();
    EXPECT_EQ(result.status, 0) << result.err;
    EXPECT_EQ(result.out, SketchPath() + "\n");
    const std::string sketch = ReadFile(SketchPath());
    EXPECT_TRUE(HoldsCrlf(sketch, "    Tidewarden.SetTemperatureUnit(1);"));
    EXPECT_TRUE(HoldsCrlf(sketch, "(Chiller, 272, 258);"));
    // DisableHeater takes the heater's line out altogether, so the name must not occur anywhere in
    // the sketch.
    EXPECT_FALSE(HoldsCrlf(sketch, "StandardHeater"));
    EXPECT_TRUE(HoldsCrlf(sketch, "    Tidewarden.Timer[2].Interval=0;  // WM2 interval\n"));
    EXPECT_TRUE(HoldsCrlf(sketch, "Temp2>=265)  // It Temp2 >= 265C"));
    EXPECT_TRUE(HoldsCrlf(sketch, "id_label[] PROGMEM = \"reef keeper\";"));
    // The space in the relay label is written as %20, while the one in the id above stays a space.
    EXPECT_TRUE(HoldsCrlf(sketch, "relay8_label[] PROGMEM = \"Return%20Pump\";"));
    // The comparison is on the text itself, so saving equal values in another layout would fail
    // too.
    EXPECT_EQ(ReadFile(StorePath()), store);
}

TEST_F(GenerateStandardRun, SavedValueOutOfRangeStopsBeforeAnyFile) {
    // 300 is over the limit of 255. Unlike the bad time in the next test, this ends the run.
    WriteFile(StorePath(), R"({"Standard Libraries": {"ATOTimeout": 300}})");
    const ProgramResult result = Run();
    EXPECT_EQ(result.status, 1);
    EXPECT_EQ(result.out, "");
    EXPECT_EQ(result.err, "twgen: Please enter an integer between 0 and 255.\n");
    // Not even the sketch's folder may be left behind.
    EXPECT_FALSE(fs::exists(home / "Arduino/TW_010212_0930"));
}

TEST_F(GenerateStandardRun, SavedTimeThatIsNoTimeIsReportedAndTheRestStaysDefault) {
    WriteFile(StorePath(),
              R"({"Standard Libraries": {"MHDelay": 9, "STDOnHour": 25, "STDOffHour": 20,
                                         "HeaterOnTemp": 100}})");
    // The saved delay of 9 still arrives as the last MHLights argument. The hour 25 is refused,
    // and the off hour of 20 is not used either: the lights keep 8:00 to 15:00. The heater shows
    // 780 and not the saved 100.
    const ProgramResult result = Run();
    EXPECT_EQ(result.status, 0) << result.err;
    EXPECT_NE(result.err.find("Standard Lights On time is not a valid time (hour 25, minute 0)"),
              std::string::npos)
        << result.err;
    const std::string sketch = ReadFile(SketchPath());
    EXPECT_TRUE(HoldsCrlf(sketch, "MHLights(MHlight, 8, 0, 15, 0, 9);"));
    EXPECT_TRUE(HoldsCrlf(sketch, "StandardLights(Actinic, 8, 0, 15, 0);"));
    EXPECT_TRUE(HoldsCrlf(sketch, "StandardHeater(Heater, 780, 791);"));
}

TEST_F(GenerateStandardRun, SketchThatCannotBeWrittenExitsWithOne) {
    // With a folder at the sketch's own path the parent folders all exist, so the failure comes
    // from creating the file itself.
    fs::create_directories(SketchPath());
    const ProgramResult result = Run();
    EXPECT_EQ(result.status, 1);
    EXPECT_EQ(result.out, "");
    EXPECT_EQ(result.err, "twgen: Unable to generate PDE file: Cannot create " + SketchPath() +
                              ": Is a directory.\n");
}

}  // namespace
