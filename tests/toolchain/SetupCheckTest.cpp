// SPDX-License-Identifier: GPL-3.0-or-later
#include "toolchain/SetupCheck.h"

#include <filesystem>
#include <functional>

#include <gtest/gtest.h>

#include "features/FeaturesHeader.h"
#include "platform/PosixProcessRunner.h"
#include "program/ProgramState.h"
#include "support/ArduinoTree.h"
#include "support/CaseName.h"
#include "support/TestServices.h"
#include "toolchain/LibraryHeaders.h"

namespace fs = std::filesystem;

namespace {

using std::chrono::milliseconds;

// The setup of a made-up home, checked for real: stand-in tools run by the
// real runner, files looked up in the tree; the serial ports and the system
// answers are doubles.
class SetupCheckFixture : protected TestServices {
protected:
    // The tree lies under the temporary root of TestServices, which is a base and so exists before
    // it. The folder double then names the tree's home as the user's, so the search for an IDE, a
    // sketchbook and tools stays inside the tree.
    SetupCheckFixture() : tree(root / "tree") {
        folders.programFiles = tree.home() + "/.local/opt";
        folders.documents = tree.home();
        folders.home = tree.home();
    }

    // Runs a whole program start on the services and takes the check's inputs from its result.
    // Because it looks at the tree at the time of the call, install first and call afterwards.
    SetupInputs Inputs(const CmdLineParams& params = {}) {
        // The tree's programs become known to the folder double here; a start made without this
        // step does not learn of tools put on the path since.
        for (const auto& [name, path] : tree.onPath()) {
            folders.programs[name] = path;
        }
        const ProgramState program = ProgramState::Start(params, services);
        return SetupInputsOf(program, services);
    }

    // Starts afresh each time, so a test may change the tree or the doubles and check again. The
    // tools are run by the real runner, within the limits set in the fixture.
    SetupReport Check(const CmdLineParams& params = {}) {
        const SetupInputs inputs = Inputs(params);
        SetupCheckServices check{folders, tools, serial, checks};
        return CheckSetup(inputs, check, limits);
    }

    // Every header of the sketch that a library brings, in a library folder
    // of the header's name, but those told.
    void InstallSketchLibraries(const std::vector<std::string>& except = {}, bool inSrc = false) {
        // The list of headers comes from a start on the tree as it is now, so the Tidewarden
        // library must already be in place: without it the headers would be those of the 0.8.x
        // library.
        for (const std::string& header : Inputs().headers) {
            // Compiler headers and core library headers, such as Wire.h, come with the AVR core,
            // and the features header is written by the program. Installing them here would hide
            // whether the check finds them at their proper source.
            if (IsCompilerHeader(header) || IsCoreLibraryHeader(header) ||
                header == kFeaturesFileName ||
                std::find(except.begin(), except.end(), header) != except.end()) {
                continue;
            }
            tree.Library(LibraryFolderFor(header), {header}, inSrc);
        }
    }

    // Everything the build and the upload need.
    void InstallEverything() {
        tree.CliOnPath(true);
        tree.AvrdudeOnPath();
        // Must come before InstallSketchLibraries, which asks for the headers of the library
        // generation found by then. With 0.9.2 in place that list has Globals.h, not
        // Tidewarden_Globals.h.
        tree.TidewardenLibrary("0.9.2");
        InstallSketchLibraries();
    }

    ArduinoTree tree;
    PosixProcessRunner tools{milliseconds(200)};
    CheckLimits limits{milliseconds(3000), kDefaultOutputLimit};
};

// Gives the first item of that name, or null when the report has none. The pointer leads into the
// report, so keep the report in a variable for as long as the item is used.
const CheckItem* Find(const SetupReport& report, std::string_view name) {
    for (const CheckItem& item : report.items) {
        if (item.name == name) {
            return &item;
        }
    }
    return nullptr;
}

// Names in report order. Warnings are left out, so a test can compare the whole list and still run
// without an IDE or a serial port.
std::vector<std::string> Missing(const SetupReport& report) {
    std::vector<std::string> names;
    for (const CheckItem& item : report.items) {
        if (item.mark == CheckMark::Missing) {
            names.push_back(item.name);
        }
    }
    return names;
}

// Declared ahead because each Setup takes the table class in its install function, while the class
// itself needs Setup as its test parameter.
class SetupCheckTable;

// One setup: what is installed, then the marks and words of the items that
// tell it (a text of "-" means the item is not in the report).
struct Setup {
    const char* name;
    std::function<void(SetupCheckTable&)> install;
    std::vector<std::tuple<std::string, CheckMark, std::string>> items;
    // What the report as a whole must say; Missing items stand against it, Warnings do not.
    bool complete;
};

class SetupCheckTable : public SetupCheckFixture, public ::testing::TestWithParam<Setup> {
public:
    // The table reaches the fixture through these.
    ArduinoTree& Tree() { return tree; }
    CheckLimits& Limits() { return limits; }
    void InstallAllBut(const std::vector<std::string>& except, bool inSrc = false) {
        InstallSketchLibraries(except, inSrc);
    }
    void Everything() { InstallEverything(); }
};

// Installs, checks once, then compares just the items the row lists; others may have any mark. The
// overall answer is compared last, so a surprise among unlisted items can still show there.
TEST_P(SetupCheckTable, ReportsEachItemWithItsMark) {
    GetParam().install(*this);
    const SetupReport report = Check();
    for (const auto& [name, mark, text] : GetParam().items) {
        const CheckItem* item = Find(report, name);
        // For a "-" the mark in the row is not looked at; kFound merely fills the place.
        if (text == "-") {
            EXPECT_EQ(item, nullptr) << name;
            continue;
        }
        // An assertion, not an expectation, since the lines below read through the pointer. The
        // whole report is printed to show what was there instead.
        ASSERT_NE(item, nullptr) << name << "\n" << ReportText(report);
        EXPECT_EQ(item->mark, mark) << name << ": " << item->text;
        // A part of the text is enough, because many texts carry paths under a temporary root that
        // differ from run to run.
        EXPECT_NE(item->text.find(text), std::string::npos) << name << ": " << item->text;
    }
    EXPECT_EQ(report.Complete(), GetParam().complete) << ReportText(report);
}

const CheckMark kFound = CheckMark::Found;
const CheckMark kMissing = CheckMark::Missing;
const CheckMark kWarning = CheckMark::Warning;

// GoogleTest builds a new fixture for each row, so every setup starts from a tree of its own and
// nothing installed by one row reaches the next. The first row shows the bare state; the later
// ones add one tool or library arrangement to it.
INSTANTIATE_TEST_SUITE_P(
    Setups, SetupCheckTable,
    ::testing::Values(
        Setup{"NothingInstalled",
              [](SetupCheckTable&) {},
              {{"Arduino IDE", kWarning, "sudo apt install arduino"},
               {"Compiler", kMissing, "No way to compile the sketch. Install arduino-cli"},
               {"avrdude", kMissing, "sudo apt install avrdude"},
               {"Tidewarden library", kMissing,
                "the headers below are the 0.8.x library's, looked for because no newer "
                "library was found"},
               {"Tidewarden_Globals.h", kMissing, "put its library in "},
               {"Tidewarden.h", kMissing, "/Arduino/libraries/Tidewarden."},
               {"Wire.h", kMissing, "Comes with the AVR core"},
               {"Tidewarden_Features.h", kWarning, "Generate on the Controller page writes it"},
               {"arduino-cli", kFound, "-"}},
              false},
        Setup{"Ide1Only",
              [](SetupCheckTable& s) { s.Tree().Ide1InIdeFolder(); },
              {{"Arduino IDE 1.x", kFound, "arduino, version 1.8.19; Generate and Launch"},
               {"Compiler", kFound, "the Arduino IDE 1.x's command line"},
               {"avrdude", kFound, "version 6.3-20190619, with "},
               {"Wire.h", kFound, "/hardware/arduino/avr/libraries/Wire"},
               {"Arduino IDE", kFound, "-"}},
              false},
        Setup{"Ide2Only",
              [](SetupCheckTable& s) { s.Tree().Ide2AppImage("2.3.2"); },
              {{"Arduino IDE 2", kFound, "version 2.3.2; Generate and Launch"},
               {"Compiler", kMissing, "outside the Arduino IDE 2's window"}},
              false},
        Setup{"ArduinoCliOnlyWithItsCore",
              [](SetupCheckTable& s) { s.Tree().CliOnPath(true); },
              {{"arduino-cli", kFound, "bin/arduino-cli, version 0.35.3"},
               {"AVR core", kFound, "arduino:avr 1.8.6"},
               {"Compiler", kFound, "arduino-cli with the AVR core"},
               {"Wire.h", kFound, "/hardware/avr/1.8.6/libraries/Wire"},
               {"avrdude", kMissing, "Not found"}},
              false},
        Setup{"ArduinoCliWithoutItsCore",
              [](SetupCheckTable& s) { s.Tree().CliInLocalBin(false); },
              {{"arduino-cli", kFound, ".local/bin/arduino-cli"},
               {"AVR core", kMissing, "arduino-cli core install arduino:avr"},
               {"Compiler", kMissing, "without its AVR core"}},
              false},
        Setup{"AvrdudeOnThePath",
              [](SetupCheckTable& s) { s.Tree().AvrdudeOnPath(); },
              {{"avrdude", kFound, "bin/avrdude, version 7.1"}},
              false},
        Setup{"AvrdudeUnderArduino15WithItsConfiguration",
              [](SetupCheckTable& s) { s.Tree().AvrdudeInData("7.1.0-arduino3"); },
              {{"avrdude", kFound, "version 7.1.0-arduino3, with " /* the conf given with -C */}},
              false},
        Setup{"AvrdudeUnderArduino15WithoutItsConfiguration",
              [](SetupCheckTable& s) { s.Tree().AvrdudeInData("7.1.0-arduino3", false); },
              {{"avrdude", kMissing, "its avrdude.conf is missing"}},
              false},
        Setup{"LibraryComplete",
              [](SetupCheckTable& s) { s.Everything(); },
              {{"Tidewarden library", kFound, "version 0.9.2 in " /* the library folder */},
               {"Globals.h", kFound, "/Arduino/libraries/Globals"},
               {"Tidewarden_Globals.h", kFound, "-"}},
              true},
        Setup{"LibrariesWithTheirHeadersInSrc",
              [](SetupCheckTable& s) {
                  // The steps of InstallEverything written out, since that one puts the headers at
                  // the top of each library folder and here they must lie in src. The library
                  // again comes before the headers that depend on it.
                  s.Tree().CliOnPath(true);
                  s.Tree().AvrdudeOnPath();
                  s.Tree().TidewardenLibrary("0.9.2");
                  s.InstallAllBut({}, true);
              },
              {{"TW_Wifi.h", kFound, "/Arduino/libraries/TW_Wifi"}},
              true},
        Setup{"ToolsThatHangOrCrash",
              [](SetupCheckTable& s) {
                  s.Limits().toolTimeout = milliseconds(300);
                  // The core is on disk although arduino-cli hangs. That way the missing compiler
                  // is put down to the tool that does not work, and the report has no AVR core
                  // item.
                  s.Tree().CoreInData();
                  // With exec the sleeper takes the place of the shell, so the process the runner
                  // has to end is the sleeping one itself and no child is left behind.
                  s.Tree().OnPath("arduino-cli", "exec /bin/sleep 30\n");
                  // The shell sends the signal to itself, so the runner sees a process ended by a
                  // signal rather than one with an exit code.
                  s.Tree().OnPath("avrdude", "kill -SEGV $$\n");
              },
              {{"arduino-cli", kWarning, "found, not working: did not answer within 0.3 s"},
               {"AVR core", kFound, "-"},
               {"Compiler", kMissing, "arduino-cli does not work"},
               {"avrdude", kMissing, "found, not working: crashed ("}},
              false},
        Setup{"ToolsThatAnswerWithBinaryOrNothing",
              [](SetupCheckTable& s) {
                  s.Tree().CoreInData();
                  // Asked for its version it succeeds without a word; asked anything else it
                  // prints a line of a core list. The tool thus counts as found, with its version
                  // unknown.
                  s.Tree().OnPath("arduino-cli",
                                  "case \"$1\" in version) exit 0 ;; *) echo "
                                  "'arduino:avr 1.8.6 1.8.6 AVR' ;; esac\n");
                  // 300000 random bytes come before the version line, and what follows the word
                  // "version" there does not begin with a digit. The check must get through this
                  // and report an unknown version, not a failure.
                  s.Tree().OnPath("avrdude",
                                  "/usr/bin/head -c 300000 /dev/urandom; echo "
                                  "'avrdude version \\001\\377'\n");
              },
              {{"arduino-cli", kFound, "arduino-cli, version unknown"},
               {"avrdude", kFound, "avrdude, version unknown"}},
              false}),
    CaseName());

// For tests that need steps or comparisons of their own, which a row of the table cannot express.
class SetupCheckTest : public SetupCheckFixture, public ::testing::Test {};

TEST_F(SetupCheckTest, OneDependencyOfTheSketchMissingIsNamedWithItsFolder) {
    tree.CliOnPath(true);
    tree.AvrdudeOnPath();
    tree.TidewardenLibrary("0.9.2");
    InstallSketchLibraries({"OneWire.h"});
    const SetupReport report = Check();
    // The whole list is compared, so this also proves that nothing else is missing once everything
    // but OneWire.h is installed.
    EXPECT_EQ(Missing(report), std::vector<std::string>{"OneWire.h"}) << ReportText(report);
    EXPECT_EQ(Find(report, "OneWire.h")->text,
              "Not installed: put its library in " + tree.libraries() + "/OneWire.");
}

TEST_F(SetupCheckTest, TheFeaturesHeaderIsNoRequirementButItsFeaturesAreTold) {
    InstallEverything();
    // The include guard is a #define too, but the text expected below begins its list with WDT, so
    // the guard must not be told as a feature.
    WriteFile(FeaturesHeaderPath(tree.libraries()),
              "#ifndef __TIDEWARDEN_FEATURES_H__\n#define WDT\n#define CUSTOM_MENU\n"
              "#define CUSTOM_MENU_ENTRIES 4\n#endif\n");
    const SetupReport report = Check();
    const CheckItem* features = Find(report, "Tidewarden_Features.h");
    ASSERT_NE(features, nullptr);
    EXPECT_EQ(features->mark, CheckMark::Found);
    EXPECT_NE(features->text.find("features on: WDT, CUSTOM_MENU"), std::string::npos)
        << features->text;
    // The LibraryComplete row is complete without this header, and here it is complete with it:
    // its presence changes the text and the mark, not the outcome.
    EXPECT_TRUE(report.Complete());
}

TEST_F(SetupCheckTest, TheStandardSketchsHeadersAreLookedForInStandardMode) {
    const SetupInputs inputs = Inputs(CmdLineParams::Parse({"-normal"}));
    EXPECT_EQ(inputs.sketchKind, "standard sketch");
    // Compared as a whole, so a change in the order of the sketch's headers fails here as well as
    // a missing or added one.
    EXPECT_EQ(inputs.headers,
              (std::vector<std::string>{"Wire.h", "EEPROM.h", "OneWire.h", "Time.h", "DS1307RTC.h",
                                        "NokiaLCD.h", "Tidewarden.h", "avr/pgmspace.h"}));
    const SetupReport report = Check(CmdLineParams::Parse({"-normal"}));
    // The standard sketch's list above has no features header, so there is not even a warning
    // about it.
    EXPECT_EQ(Find(report, "Tidewarden_Features.h"), nullptr);
    // No tools are installed in this test, and this header comes with the compiler, so it has to
    // be missing.
    EXPECT_EQ(Find(report, "avr/pgmspace.h")->mark, CheckMark::Missing);
}

// No library is installed, which would lead to the 0.8.x headers; the forced generation must win
// over that and bring in Globals.h.
TEST_F(SetupCheckTest, TheLibraryGenerationTheSettingsForceDecidesTheHeaders) {
    const SetupInputs forced = Inputs(CmdLineParams::Parse({"-force09x"}));
    EXPECT_NE(std::find(forced.headers.begin(), forced.headers.end(), "Globals.h"),
              forced.headers.end());
    const SetupReport report = Check(CmdLineParams::Parse({"-force09x"}));
    // Part of the sentence the NothingInstalled row expects when the 0.8.x headers are a fallback.
    // A generation chosen by the user is no fallback, so the sentence must be absent.
    EXPECT_EQ(Find(report, "Tidewarden library")->text.find("no newer library"), std::string::npos)
        << "the headers are those of the forced generation";
}

TEST_F(SetupCheckTest, ALibrariesFolderThatCannotBeLookedInIsReportedWithoutAHang) {
    struct Case {
        const char* what;
        std::function<void(const std::string&)> make;
        std::string problem;
    };
    // The dangling link points to a name that is not created, and the last link points to itself,
    // so following it can never reach a folder.
    const std::vector<Case> cases{
        {"a file", [](const std::string& p) { WriteFile(p, "x"); }, "is a file, not a folder"},
        {"a dangling link", [](const std::string& p) { fs::create_symlink(p + ".gone", p); },
         "is a symbolic link to nothing"},
        {"a loop of links", [](const std::string& p) { fs::create_symlink(p, p); },
         "is a loop of symbolic links"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        // The path must be free before a file or link can be made in its place; create_symlink
        // throws when something is already there.
        fs::remove_all(tree.libraries());
        c.make(tree.libraries());
        const SetupReport report = Check();
        const CheckItem* folder = Find(report, "Libraries folder");
        ASSERT_NE(folder, nullptr);
        EXPECT_EQ(folder->mark, CheckMark::Warning);
        EXPECT_NE(folder->text.find(c.problem), std::string::npos) << folder->text;
        // The check goes on after the folder's warning, and a header that cannot be looked up
        // there counts as missing.
        EXPECT_EQ(Find(report, "Tidewarden.h")->mark, CheckMark::Missing);
        // Removes the file or the link itself; a link is not followed.
        fs::remove(tree.libraries());
    }
}

TEST_F(SetupCheckTest, EachPortSaysWhetherThisUserMayOpenItWithoutOpeningIt) {
    InstallEverything();
    // ttyACM0 gets no access or holder below, so it shows what the double answers by default: a
    // port that may be opened.
    serial.SetDevices({"/dev/ttyUSB0", "/dev/ttyACM0", "/dev/ttyACM1", "/dev/ttyS4"});
    serial.SetAccess("/dev/ttyUSB0", {PortAccess::State::PermissionDenied, "dialout", {}});
    // Access to this port stays granted, yet being held by another program is enough to turn it
    // into a warning.
    serial.SetHolders("/dev/ttyACM1", {{"minicom", 812}});
    serial.SetAccess("/dev/ttyS4", {PortAccess::State::Failed, {}, "Input/output error"});
    const SetupReport report = Check();
    // The double records what is exchanged with a port, so an empty record shows that the check
    // did not talk to one.
    EXPECT_TRUE(serial.exchanges().empty()) << "no port is opened";
    struct Expected {
        const char* name;
        CheckMark mark;
        std::string text;
    };
    for (const Expected& e : std::vector<Expected>{
             {"ttyUSB0", CheckMark::Warning,
              "/dev/ttyUSB0: Permission denied; add your account to the group 'dialout' (`sudo "
              "usermod -aG dialout $USER`), then log in again"},
             {"ttyACM0", CheckMark::Found, "/dev/ttyACM0: you may open it"},
             {"ttyACM1", CheckMark::Warning,
              "/dev/ttyACM1: you may open it; it is open in minicom (process 812), which must "
              "close it before the controller can be reached"},
             {"ttyS4", CheckMark::Warning,
              "/dev/ttyS4: its permissions cannot be read (Input/output error)"}}) {
        const CheckItem* item = Find(report, e.name);
        ASSERT_NE(item, nullptr) << e.name;
        EXPECT_EQ(item->section, CheckSection::SerialPorts);
        EXPECT_EQ(item->mark, e.mark) << e.name;
        // Whole texts can be compared here, since device paths hold nothing that changes between
        // runs.
        EXPECT_EQ(item->text, e.text);
    }
    EXPECT_TRUE(report.Complete()) << "a port is only a warning";
}

TEST_F(SetupCheckTest, NoSerialPortIsAWarning) {
    // An empty list and no list at all must end in the same warning, so a system that cannot tell
    // its ports is treated like one without any.
    for (const auto& list :
         {FakeSerialPorts::List(std::vector<std::string>{}), FakeSerialPorts::List(std::nullopt)}) {
        serial.SetLists({list});
        const SetupReport report = Check();
        const CheckItem* ports = Find(report, "Serial ports");
        ASSERT_NE(ports, nullptr);
        EXPECT_EQ(ports->mark, CheckMark::Warning);
    }
}

TEST_F(SetupCheckTest, TheSettingsFolderAndTheKeyringAreWarningsOnly) {
    InstallEverything();
    struct Case {
        FolderAccess folder;
        KeyringState keyring;
        CheckMark folderMark;
        CheckMark keyringMark;
    };
    // Only text for the double's answer; no such file has to exist.
    const std::string key = "/home/u/.config/Brackwater/TWGen.key";
    // Each pair of answers is followed by the two marks it must give. A folder that can still be
    // created is as good as a writable one, and a key file as good as a keyring service holding
    // the key; a locked or silent service and a broken key file are warnings.
    const std::vector<Case> cases{
        {{FolderAccess::State::Writable, {}, {}},
         {KeyringState::State::ServiceWithKey, key},
         CheckMark::Found,
         CheckMark::Found},
        {{FolderAccess::State::Creatable, {}, {}},
         {KeyringState::State::KeyFile, key},
         CheckMark::Found,
         CheckMark::Found},
        {{FolderAccess::State::NotWritable, "/home/u/.config", "Permission denied"},
         {KeyringState::State::ServiceLocked, key},
         CheckMark::Warning,
         CheckMark::Warning},
        {{FolderAccess::State::Writable, {}, {}},
         {KeyringState::State::ServiceSilent, key},
         CheckMark::Found,
         CheckMark::Warning},
        {{FolderAccess::State::Writable, {}, {}},
         {KeyringState::State::KeyFileBroken, key},
         CheckMark::Found,
         CheckMark::Warning},
    };
    for (const Case& c : cases) {
        checks.folder = c.folder;
        checks.keyring = c.keyring;
        const SetupReport report = Check();
        EXPECT_EQ(Find(report, "Settings file")->mark, c.folderMark);
        EXPECT_EQ(Find(report, "Keyring")->mark, c.keyringMark);
        // Holds in every case, the one with two warnings included.
        EXPECT_TRUE(report.Complete());
    }
    // The double keeps the paths it was asked about, the latest last. The check must ask about the
    // folder, not the file.
    EXPECT_EQ(checks.asked.back(), fs::path(store.Location()).parent_path().string())
        << "the settings file's folder is asked about";
}

TEST_F(SetupCheckTest, TheStartUpNoteIsDueWithoutACompilerOrTheLibrary) {
    // Starts the program anew at each call, so every expectation below judges the tree as it is at
    // that moment.
    const auto incomplete = [this] {
        return SetupIncomplete(ProgramState::Start({}, services).arduino);
    };
    EXPECT_TRUE(incomplete());
    tree.CliOnPath(true);
    // Called for its side effect: the lambda goes straight to ProgramState::Start, so without this
    // the folder double would not know of the arduino-cli just put on the path.
    Inputs();
    EXPECT_TRUE(incomplete()) << "no library";
    // A library that does not tell its version still counts as installed.
    tree.TidewardenLibrary("");
    EXPECT_FALSE(incomplete());
    // Takes the AVR core away and leaves arduino-cli on the path, which alone cannot compile.
    fs::remove_all(tree.data());
    EXPECT_TRUE(incomplete()) << "arduino-cli without its core";
    // Another way to compile, so the note is no longer due although the core is still gone.
    tree.Ide1InIdeFolder();
    EXPECT_FALSE(incomplete());
}

TEST_F(SetupCheckTest, TheCheckEndsAtTheStopFlag) {
    // Both tools would sleep well past the three-second limit, so an end that comes from the flag
    // differs from a timeout.
    tree.OnPath("arduino-cli", "exec /bin/sleep 30\n");
    tree.OnPath("avrdude", "exec /bin/sleep 30\n");
    const SetupInputs inputs = Inputs();
    SetupCheckServices check{folders, tools, serial, checks};
    // Already set before the check begins, which needs no second thread and no timing. CheckSetup
    // is called directly because Check passes no flag.
    const std::atomic<bool> stop{true};
    const SetupReport report = CheckSetup(inputs, check, limits, &stop);
    // The item must say that it was stopped, not that the tool did not answer in time.
    EXPECT_NE(Find(report, "arduino-cli")->text.find("stopped"), std::string::npos);
}

}  // namespace
