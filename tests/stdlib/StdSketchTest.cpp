// SPDX-License-Identifier: GPL-3.0-or-later
#include "stdlib/StdSketch.h"

#include <filesystem>

#include <gtest/gtest.h>

#include "credentials/CredentialKind.h"
#include "credentials/WifiCredentials.h"
#include "support/CrlfText.h"
#include "support/ExpectedText.h"
#include "support/TestServices.h"
#include "support/TextEdit.h"
#include "support/WebBannerText.h"

namespace fs = std::filesystem;

namespace {

// The lines the web banner adds to a sketch, for the label block and interval;
// all with LF.
std::string WithWebBanner(const std::string& sketch, const std::string& labelBlock, int interval) {
    // The interval appears twice in the sketch, in the assignment and in the remark behind it, and
    // both must show the same number.
    const std::string seconds = std::to_string(interval);
    // Each pair gives a text to find and its replacement. The replacements begin with the text
    // they stand for, so these edits insert lines without removing any. The search texts use LF,
    // which is why callers add the CR only after editing.
    return Edited(sketch,
                  {{"Standard Libraries v0.8.3\n", R"(Standard Libraries v0.8.3
// WebBanner features require v0.8.3.9 or later
)"},
                   {"menu5_label};\n\n\n",
                    "menu5_label};\n\n\n// Labels for the web banner\n" + labelBlock + "\n"},
                   {"// Load menu items\n", R"(// Load menu items
    // Initialize and start the web banner timer
    Tidewarden.LoadWebBanner(pgm_read_word(&(webbanner_items[0])), SIZE(webbanner_items));
    Tidewarden.Timer[4].Interval=)" + seconds + ";  // set interval to " +
                                                seconds + R"( seconds
    Tidewarden.Timer[4].Start();
)"},
                   {"effective\n}\n", R"(effective

    // Web Banner stuff
    if(Tidewarden.Timer[4].IsTriggered())
    {
        Tidewarden.Timer[4].Start();
        Tidewarden.WebBanner();
    }
}
)"}});
}

// Generates sketches in a test sketchbook at a fixed time and compares them with one expected
// file, edited for the setting under test. That way a test states only the lines its setting
// changes, and any other difference fails it. Write suits tests of the text, as it works on its
// own copy of the settings and a new session. Generate keeps the fixture's settings and session
// from call to call, as the launch tests need.
class StdSketchTest : public ::testing::Test, protected TestServices {
protected:
    // The clock decides the sketch name: January 2, 2012 at 9:30 gives TW_010212_0930, which is
    // month, day, year, then hour and minute.
    StdSketchTest() : TestServices(FixedClock(2012, 1, 2, 9, 30)) {
        // The launch test expects this folder as the working folder and the program below as the
        // one started.
        arduino.paths.IdeFolder = "/opt/ide";
        arduino.ideProgram = "/opt/ide/arduino";
        arduino.standardMode = true;
    }

    // The sketch sits in a folder of its own name.
    std::string SketchPath() const { return InSketchbook("TW_010212_0930/TW_010212_0930.pde"); }

    // Generates the sketch for the settings as they stand; its text, empty
    // when none was written.
    std::string Write(StdConfig settled) {
        // A session of its own keeps these runs from setting the last sketch that the fixture's
        // session remembers.
        StdSession written;
        GenerationContext context = Context();
        const GenerationResult result =
            GenerateStdSketch(PageFieldsOf(settled), settled.disabled, settled, written, context);
        // An empty text makes the caller's comparison fail, and avoids reading a file left by an
        // earlier run.
        if (!result.written) {
            return "";
        }
        EXPECT_EQ(result.sketch.baseName, "TW_010212_0930");
        EXPECT_EQ(result.sketch.path, SketchPath());
        return ReadFile(SketchPath());
    }

    // Settings read from the fields stay in config, and the name of the sketch in session, so a
    // later call starts from the result of this one.
    GenerationResult Generate(const StdPageFields& fields, const StdPorts& boxes = {}) {
        GenerationContext context = Context();
        return GenerateStdSketch(fields, boxes, config, session, context);
    }

    // The sketch of the default settings.
    const std::string defaultSketch = ExpectedText("standard/TW_010212_0930.pde");

    StdConfig config;
    StdSession session;
};

TEST_F(StdSketchTest, DefaultSettings) {
    // The expected file is held with LF, while the generated sketch has CRLF line ends.
    EXPECT_EQ(Write(StdConfig{}), Crlf(defaultSketch));
    EXPECT_TRUE(prompter.shown().empty());
}

TEST_F(StdSketchTest, CelsiusDefaults) {
    StdConfig celsius;
    celsius.ChangeUnit(TemperatureUnit::Celsius);
    // The converted defaults are replaced by the Celsius ones because they differ: the heater off
    // value would be cut to 26.1, not 26.2.
    celsius.temperatures = StdConfig::DefaultTemperatures(TemperatureUnit::Celsius);
    // The sketch holds tenths of a degree without a decimal point, so 25.5 is written as 255 and
    // the overheat limit of 65.5 as 655.
    EXPECT_EQ(
        Write(celsius),
        Crlf(Edited(defaultSketch,
                    {{"// Load menu items\n", R"(// Load menu items
    Tidewarden.SetTemperatureUnit(1);  // set to Celsius Temperature
)"},
                     {"(Chiller, 810, 785);  // Turn fan/chiller on at 810F and off at 785F",
                      "(Chiller, 272, 258);  // Turn fan/chiller on at 272C and off at 258C"},
                     {"(Heater, 780, 791);  // Turn heater on at 780F and off at 791F",
                      "(Heater, 255, 262);  // Turn heater on at 255C and off at 262C"},
                     {"Temp2>=1500)  // It Temp2 >= 1500F", "Temp2>=655)  // It Temp2 >= 655C"}})));
}

TEST_F(StdSketchTest, WebBannerWithNothingStored) {
    StdConfig banner;
    banner.webBanner = true;
    // With no interval stored, the banner timer gets its default of 180 seconds.
    EXPECT_EQ(Write(banner), Crlf(WithWebBanner(defaultSketch, kDefaultWebBannerLabels, 180)));
}

TEST_F(StdSketchTest, WebBannerWithStoredNames) {
    // The id keeps its space as it is, unlike the label names below, where spaces are written as
    // %20.
    store.WriteString("WebBanner", "id", "my id");
    store.WriteString("WebBanner", "t2n", "");
    // A name made only of blanks counts as a name, so its two spaces are written as %20%20 and not
    // replaced by "Not Used".
    store.WriteString("WebBanner", "t3n", "  ");
    // Only the spaces are encoded. The percent sign stays as it is and must not act as a format.
    store.WriteString("WebBanner", "r1n", "Top Off %s");
    // A stored 0 is a real value and must not fall back to 180.
    store.WriteInt("WebBanner", "interval", 0);
    StdConfig banner;
    banner.webBanner = true;
    const std::string labels =
        Edited(kDefaultWebBannerLabels,
               {{"\"userid\"", "\"my id\""},
                {"\"Room\"", "\"Not Used\""},
                {"probe3_label[] PROGMEM = \"Not Used\"", "probe3_label[] PROGMEM = \"%20%20\""},
                {"\"ATO\"", "\"Top%20Off%20%s\""}});
    EXPECT_EQ(Write(banner), Crlf(WithWebBanner(defaultSketch, labels, 0)));
}

TEST_F(StdSketchTest, BannerSectionIsNotReadWhenTheBannerIsOff) {
    store.WriteString("WebBanner", "id", "someone");
    EXPECT_EQ(Write(StdConfig{}), Crlf(defaultSketch));
    // The sketch text alone could not show this, since stored names that were read but not used
    // would leave it unchanged.
    EXPECT_TRUE(RecordingSettingsStore::NamesIn(store.reads, "WebBanner").empty());
}

TEST_F(StdSketchTest, SecondGenerationInTheSameMinuteOverwritesTheFirst) {
    StdConfig banner;
    banner.webBanner = true;
    // The banner sketch is the longer of the two, so any part of it left in the file would show
    // after the second run.
    ASSERT_NE(Write(banner), "");
    EXPECT_EQ(Write(StdConfig{}), Crlf(defaultSketch));
}

TEST_F(StdSketchTest, WavemakerOneAlwaysOn) {
    StdConfig alwaysOn;
    alwaysOn.number(StdNumber::WM1Interval) = 0;
    // An interval that differs from the default 200 is written out, with a start of its timer.
    // This is the only edit, so the block that toggles the relay stays in the sketch even with
    // interval 0.
    EXPECT_EQ(Write(alwaysOn),
              Crlf(Edited(defaultSketch, {{"    Tidewarden.Relay.On(WM1);\n",
                                           R"(    Tidewarden.Timer[1].Interval=0;  // WM1 interval
    Tidewarden.Timer[1].Start();
    Tidewarden.Relay.On(WM1);
)"}})));
}

TEST_F(StdSketchTest, DisablingWavemakerOneRemovesOnlyItsLines) {
    StdConfig noWM1;
    noWM1.disabled[static_cast<std::size_t>(StdPort::WM1)] = true;
    noWM1.number(StdNumber::WM1Interval) = 50;  // not written for a port not used
    // The 2 in the last edit is for the line that turns WM1 off, which the default sketch holds
    // twice.
    EXPECT_EQ(Write(noWM1),
              Crlf(Edited(defaultSketch,
                          {{"    Tidewarden.Relay.On(WM1);\n", ""},
                           {R"(        if (Tidewarden.Timer[1].IsTriggered())  // If timer 1 expires
        {
            Tidewarden.Timer[1].Start();  // start timer
            Tidewarden.Relay.Toggle(WM1);  // toggle relay
        }
)",
                            ""},
                           {"        Tidewarden.Relay.Off(WM1);  //Turn WM1 off\n", "", 2}})));
}

TEST_F(StdSketchTest, EveryPortDisabledKeepsTheFixedPieces) {
    StdConfig none;
    // With no port in use, the relay and timer lines drop out, and the checks below look for the
    // frame left around them.
    none.disabled.fill(true);
    // One brace is indented with a tab instead of spaces. It stands outside the raw text, where
    // the tab can be seen.
    const std::string expected = Crlf(R"(
    // Main functions


    if (Tidewarden.SelectedMenu==255)  // Default Mode - Main Screen
)"
                                      "\t{\n"
                                      R"(    }

    if (Tidewarden.SelectedMenu==0)  // Feeding Mode Selected
    {
        Tidewarden.FeedingModeGUI();  // Draw FeedingModeGUI
    }

    if (Tidewarden.SelectedMenu==1)  // Water Change Mode Selected
    {
        Tidewarden.WaterChangeModeGUI();  // Draw WaterChangeModeGUI
    }
)");
    const std::string sketch = Write(none);
    EXPECT_NE(sketch.find(expected), std::string::npos);
    // Nothing but an empty line is left between the menu line and the closing brace.
    EXPECT_NE(sketch.find(Crlf("// Load menu items\n\n}\n")), std::string::npos);
    // The overheat check does not depend on any port, so it follows directly on the clearing
    // function.
    EXPECT_NE(sketch.find(Crlf("function\n    }\n\n    if (Tidewarden.Params.Temp2>=1500)")),
              std::string::npos);
    EXPECT_TRUE(sketch.ends_with(Crlf("effective\n}\n\n")));
}

TEST_F(StdSketchTest, WifiLineAndChangedTimers) {
    // The login must be stored before generating, because the sketch takes it from the store and
    // the secrets, not from the page. The %s in the password has to arrive unchanged.
    ASSERT_EQ((WifiCredentials{"reef", "s3cret%s"}.Store(store, secrets)), SecretStatus::Done);
    StdConfig changed;
    // These values all differ from the defaults (5, 200, 354, 900, 600 and 60), so each has to
    // appear in the sketch. The feeding timer gets its interval but no start, unlike the wavemaker
    // and screen saver timers.
    changed.numbers = {12, 201, 0, 0, 3600, 255};
    // The calls take plain numbers and the remarks take padded ones, so 6 and 5 become 6, 5 in the
    // call and 06:05 in the remark.
    changed.times = {{{6, 5}, {23, 59}, {0, 0}, {12, 30}}};
    EXPECT_EQ(
        Write(changed),
        Crlf(Edited(
            defaultSketch,
            {{"// Load menu items\n\n", R"(// Load menu items
    WifiAuthentication("reef:s3cret%s");

)"},
             {R"(    Tidewarden.Relay.On(WM1);
    Tidewarden.Relay.On(WM2);
)",
              R"(    Tidewarden.Timer[1].Interval=201;  // WM1 interval
    Tidewarden.Timer[1].Start();
    Tidewarden.Relay.On(WM1);
    Tidewarden.Timer[2].Interval=0;  // WM2 interval
    Tidewarden.Timer[2].Start();
    Tidewarden.Relay.On(WM2);
    Tidewarden.Timer[0].Interval=0;  // Feeding Mode timer
    Tidewarden.Timer[3].Interval=3600;  // Screen saver timer
    Tidewarden.Timer[3].Start();
)"},
             {"(AutoTopOff, 60);  // Timeout set to 60s",
              "(AutoTopOff, 255);  // Timeout set to 255s"},
             {"(Actinic, 8, 0, 15, 0);  // Turn lights on at 08:00 and off at 15:00",
              "(Actinic, 0, 0, 12, 30);  // Turn lights on at 00:00 and off at 12:30"},
             {"(MHlight, 8, 0, 15, 0, 5);  // Turn lights on at 08:00 with a 5m delay and off "
              "at 15:00",
              "(MHlight, 6, 5, 23, 59, 12);  // Turn lights on at 06:05 with a 12m delay and "
              "off at 23:59"}})));
    // Looks at the last file access, which is that of the sketch just written.
    EXPECT_EQ(files.accesses().back(), FileAccess::Private) << "it holds the password";
}

TEST_F(StdSketchTest, PasswordThatCannotBeReadStopsTheSketch) {
    settings.RegistrySavePrompt = SavePolicy::Always;
    // The password is stored with one key and read with another, so it is there but can't be
    // unlocked.
    FakeSecretProtector lostKey("a key that is gone");
    ASSERT_EQ((WifiCredentials{"reef", "s3cret"}.Store(store, lostKey)), SecretStatus::Done);
    EXPECT_FALSE(Generate(PageFieldsOf(config)).written);

    // Stores the password again with the right key, so that the second failure can come only from
    // the key being out of reach.
    ASSERT_EQ((WifiCredentials{"reef", "s3cret"}.Store(store, secrets)), SecretStatus::Done);
    secrets.keyUnavailable = true;
    EXPECT_FALSE(Generate(PageFieldsOf(config)).written);

    // Neither failure may leave a sketch without its Wifi line behind.
    EXPECT_FALSE(fs::exists(SketchPath()));
    EXPECT_EQ(prompter.messages(),
              (std::vector<std::string>{
                  "Unable to generate PDE file:\n\n" + std::string(kWifiPassword.unreadable),
                  "Unable to generate PDE file:\n\nThe desktop keyring is locked or did not "
                  "answer, so the saved Wifi password could not be read. Unlock the keyring and "
                  "try again."}));
}

TEST_F(StdSketchTest, ListsWithoutSelectionCountAsPositionMinusOne) {
    StdConfig unselected;
    // A missing selection is treated as position -1, one tenth below the start of the list: 70.0 F
    // gives 699 and the overheat list's 80.0 F gives 799.
    unselected.temperatures.fill(kNoSelection);
    const std::string sketch = Write(unselected);
    EXPECT_NE(sketch.find("(Chiller, 699, 699);  // Turn fan/chiller on at 699F and off at 699F"),
              std::string::npos);
    EXPECT_NE(sketch.find("Temp2>=799)  // It Temp2 >= 799F"), std::string::npos);
}

TEST_F(StdSketchTest, GenerateWritesTakesTheBoxesAndSavesByPolicy) {
    // The answer counts only under SavePolicy::Ask; saved says whether the store must have been
    // written.
    struct Case {
        SavePolicy policy;
        bool answer;
        bool saved;
    };
    for (const Case c :
         {Case{SavePolicy::Always, false, true}, Case{SavePolicy::Ask, true, true},
          Case{SavePolicy::Ask, false, false}, Case{SavePolicy::Never, false, false}}) {
        SCOPED_TRACE(static_cast<int>(c.policy));
        // A new store per case is needed for the check on written(), which would otherwise still
        // see the save of an earlier case.
        TestServices run(clock);
        // Takes over the fixture's Arduino settings, so that SketchPath() also names the file
        // these runs write.
        run.arduino = arduino;
        run.settings.RegistrySavePrompt = c.policy;
        if (c.policy == SavePolicy::Ask) {
            run.prompter.ExpectQuestion(kSaveSettingsQuestion, c.answer);
        }
        GenerationContext context = run.Context();
        StdConfig page;
        StdSession state;
        StdPorts boxes{};
        // The disable boxes are passed beside the page fields and must end up in the settings, the
        // sketch and the saved values.
        boxes[static_cast<std::size_t>(StdPort::Heater)] = true;
        StdPageFields fields = PageFieldsOf(page);
        // Index 0 is MHDelay, which the saved value is checked against below.
        fields.numbers[0] = "9";
        const GenerationResult result = GenerateStdSketch(fields, boxes, page, state, context);
        ASSERT_TRUE(result.written);
        EXPECT_EQ(state.lastSketch.baseName, "TW_010212_0930");
        EXPECT_EQ(result.status, "Success, Generated TW_010212_0930.pde");
        EXPECT_TRUE(result.showLaunch);
        EXPECT_EQ(result.files, std::vector<std::string>{SketchPath()});
        EXPECT_FALSE(page.used(StdPort::Heater));
        EXPECT_EQ(ReadFile(SketchPath()).find("StandardHeater"), std::string::npos);
        EXPECT_EQ(run.store.written(), c.saved);
        if (c.saved) {
            EXPECT_EQ(run.store.ReadInt("Standard Libraries", "MHDelay", 0), 9);
            EXPECT_EQ(run.store.ReadInt("Standard Libraries", "DisableHeater", 0), 1);
        }
    }
}

TEST_F(StdSketchTest, RangeFailureStopsBeforeAnyFileIsWritten) {
    settings.RegistrySavePrompt = SavePolicy::Always;
    StdPageFields fields = PageFieldsOf(config);
    fields.numbers[static_cast<std::size_t>(StdNumber::Feeding)] = "4000";
    const GenerationResult result = Generate(fields);
    EXPECT_FALSE(result.written);
    EXPECT_EQ(prompter.messages(),
              std::vector<std::string>{"Please enter an integer between 0 and 3600."});
    // Not even the sketch folder exists, so the range check comes before any work on disk.
    EXPECT_FALSE(fs::exists(InSketchbook("TW_010212_0930")));
    EXPECT_FALSE(store.written());
    // The session has no sketch name either, unlike after a failed write, where the new name is
    // kept.
    EXPECT_EQ(session.lastSketch.baseName, "");
    EXPECT_EQ(result.status, "");
}

TEST_F(StdSketchTest, FailureIsReportedAndKeepsTheNewName) {
    settings.RegistrySavePrompt = SavePolicy::Always;
    // A folder at the path of the sketch makes creating the file fail after the page has been read
    // and the name chosen.
    fs::create_directories(SketchPath());  // a folder where the file should go
    session.lastSketch.baseName = "TW_010112_0800";
    const GenerationResult result = Generate(PageFieldsOf(config));
    EXPECT_FALSE(result.written);
    ASSERT_EQ(prompter.messages().size(), 1u);
    EXPECT_TRUE(prompter.messages()[0].starts_with(
        "Unable to generate PDE file:\n\nCannot create " + SketchPath()))
        << prompter.messages()[0];
    // The new name replaces the earlier one although no file was written.
    EXPECT_EQ(session.lastSketch.baseName, "TW_010212_0930");
    EXPECT_EQ(result.status, "");
    EXPECT_FALSE(result.showLaunch);
    // Saving comes only after a successful write, so even SavePolicy::Always stores nothing here.
    EXPECT_FALSE(store.written());
}

TEST_F(StdSketchTest, LaunchStepRunsAfterEveryGenerate) {
    settings.LaunchArduino = LaunchPolicy::Ask;
    // The question must be set up before Generate, which asks it during the call.
    prompter.ExpectQuestion(kLaunchQuestion, true);
    ASSERT_TRUE(Generate(PageFieldsOf(config)).written);
    // Checked with ASSERT because the lines below index the first start.
    ASSERT_EQ(launcher.starts.size(), 1u);
    EXPECT_EQ(launcher.starts[0].program, "/opt/ide/arduino");
    EXPECT_EQ(launcher.starts[0].arguments, std::vector<std::string>{SketchPath()});
    EXPECT_EQ(launcher.starts[0].workingFolder, "/opt/ide");

    // A Generate stopped by the range check still launches the last sketch.
    settings.LaunchArduino = LaunchPolicy::Always;
    StdPageFields bad = PageFieldsOf(config);
    bad.numbers[static_cast<std::size_t>(StdNumber::ATOTimeout)] = "256";
    EXPECT_FALSE(Generate(bad).written);
    ASSERT_EQ(launcher.starts.size(), 2u);
    // The launch takes its path from the session, where the first Generate left it, as the stopped
    // one produced no sketch.
    EXPECT_EQ(launcher.starts[1].arguments, std::vector<std::string>{SketchPath()});

    // Never, or no IDE, or no sketch yet: nothing starts and nothing is asked.
    settings.LaunchArduino = LaunchPolicy::Never;
    ASSERT_TRUE(Generate(PageFieldsOf(config)).written);
    settings.LaunchArduino = LaunchPolicy::Always;
    // Without the IDE the sketch is still written; only the launch and the offer to launch are
    // dropped.
    arduino.ArduinoFound = false;
    const GenerationResult withoutIde = Generate(PageFieldsOf(config));
    ASSERT_TRUE(withoutIde.written);
    EXPECT_FALSE(withoutIde.showLaunch);
    arduino.ArduinoFound = true;
    // Forgetting the last sketch and then failing the range check leaves no path to open, although
    // the policy is Always and the IDE is found again.
    session.lastSketch = {};
    EXPECT_FALSE(Generate(bad).written);
    // Still the two starts from before, so none of the last three calls launched anything.
    EXPECT_EQ(launcher.starts.size(), 2u);
}

}  // namespace
