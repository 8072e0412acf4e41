// SPDX-License-Identifier: GPL-3.0-or-later
#include "shell/SettingsChoice.h"

#include <gtest/gtest.h>

#include "support/TestServices.h"

namespace {

// Checks what happens when settings are confirmed in the dialog, imported or cleared. Confirm
// passes chosen settings to ConfirmSettings, while Import first fills the store and then calls
// ApplyImportedSettings; both work on the fixture's current settings, restart flag, services and
// reload counter. Confirming writes the changed values to the store, whereas importing only reads
// them from it. Both look for the IDE again, resolve the library generation and can ask for a
// restart when the library mode changes. Questions have to be announced to the prompter before the
// call that asks them.
class SettingsChoiceTest : public ::testing::Test {
protected:
    // Starts with no IDE found and the older generation, so a test that ends with an IDE or V09x
    // knows that the call itself looked again.
    SettingsChoiceTest() {
        s.arduino.ArduinoFound = false;
        s.arduino.ideProgram.clear();
        s.arduino.libraryVersion.generation = LibraryGeneration::V08x;
    }

    // The confirmation works on the fixture's own members: the tests read the outcome from
    // current, restartFlag and featureReloads afterwards. It must not outlive the fixture.
    SettingsConfirmation Confirmation() {
        return {current,
                restartFlag,
                s.arduino,
                s.store,
                s.folders,
                s.prompter,
                [this] { ++featureReloads; }};
    }

    RestartChoice Confirm(const AppSettings& chosen) {
        SettingsConfirmation confirmation = Confirmation();
        return ConfirmSettings(chosen, confirmation);
    }

    // The root section as an import wrote it, then the settings applied; the
    // writes counted from then on.
    RestartChoice Import(const std::vector<std::pair<std::string, int>>& written,
                         const std::vector<std::string>& switches = {}) {
        for (const auto& [name, code] : written) {
            s.store.WriteInt("", name, code);
        }
        // Forgets the writes made by the setup just above, but not the values, so writes holds
        // only what applying the settings adds.
        s.store.writes.clear();
        SettingsConfirmation confirmation = Confirmation();
        return ApplyImportedSettings(CmdLineParams::Parse(switches), confirmation);
    }

    TestServices s;
    AppSettings current;
    // Set when the user agrees to restart and cleared when the user declines.
    bool restartFlag = false;
    int featureReloads = 0;
};

TEST_F(SettingsChoiceTest, OkWithoutChangesWritesAndAsksNothingButLooksAgain) {
    // The header says 0.9.2 while the fixture starts at V08x, so the generation changes only if OK
    // reads the header again.
    WriteFile(s.arduino.paths.LibrariesFolder + "/Tidewarden/Tidewarden.h",
              "#define Tidewarden_Version \"0.9.2\"\r\n");
    s.folders.programs["arduino"] = "/usr/bin/arduino";

    EXPECT_EQ(Confirm(current), RestartChoice::None);
    EXPECT_TRUE(s.store.writes.empty());
    EXPECT_TRUE(s.prompter.shown().empty());
    EXPECT_TRUE(s.arduino.ArduinoFound) << "an IDE installed meanwhile is found";
    EXPECT_EQ(s.arduino.ideProgram, "/usr/bin/arduino");
    EXPECT_EQ(s.arduino.libraryVersion.generation, LibraryGeneration::V09x)
        << "the generation is resolved anew";
    EXPECT_EQ(featureReloads, 1) << "the Features page is read again on every OK";
}

TEST_F(SettingsChoiceTest, WritesOnlyTheChangedValuesInTheirOrder) {
    // Both sides hold Never, so there is no difference to write, and a value from the command line
    // is not made permanent by an OK.
    current.RegistrySavePrompt = SavePolicy::Never;  // as a command-line switch left it
    AppSettings chosen = current;
    chosen.LaunchArduino = LaunchPolicy::Always;
    chosen.DevLibraryVersion = LibraryChoice::Force09x;

    EXPECT_EQ(Confirm(chosen), RestartChoice::None);
    // LaunchArduino and DevLibraryVersion are the only names here, so the unchanged save policy
    // was left out.
    EXPECT_EQ(RecordingSettingsStore::NamesIn(s.store.writes, ""),
              (std::vector<std::string>{"LaunchArduino", "DevLibraryVersion"}));
    EXPECT_EQ(s.store.ReadInt("", "LaunchArduino", -1), 0);
    EXPECT_EQ(s.store.ReadInt("", "DevLibraryVersion", -1), 2);
    EXPECT_EQ(current.LaunchArduino, LaunchPolicy::Always);
    EXPECT_EQ(current.RegistrySavePrompt, SavePolicy::Never);
    EXPECT_EQ(s.arduino.libraryVersion.generation, LibraryGeneration::V09x) << "forced 0.9.x";
    EXPECT_FALSE(restartFlag);

    // The first OK took over the chosen values as current. Compared with those only the board
    // differs now, so the second OK writes that one value.
    s.store.writes.clear();
    chosen.UploadBoard = BoardChoice::Diecimila;
    EXPECT_EQ(Confirm(chosen), RestartChoice::None);
    EXPECT_EQ(RecordingSettingsStore::NamesIn(s.store.writes, ""),
              std::vector<std::string>{"UploadBoard"});
    EXPECT_EQ(s.store.ReadInt("", "UploadBoard", -1), 2);
    EXPECT_EQ(current.UploadBoard, BoardChoice::Diecimila);
}

TEST_F(SettingsChoiceTest, NewModeAsksToRestart) {
    AppSettings chosen = current;
    chosen.DevelopmentLibraries = LibraryMode::Standard;
    s.prompter.ExpectQuestion(std::string(kRestartQuestion), true);

    EXPECT_EQ(Confirm(chosen), RestartChoice::Now);
    EXPECT_TRUE(restartFlag) << "the close handler restarts";
    EXPECT_EQ(s.store.ReadInt("", "DevelopmentLibraries", -1), 0);
    // Just the question is shown; the note about restarting later belongs to a declined restart.
    ASSERT_EQ(s.prompter.shown().size(), 1u);
    EXPECT_EQ(s.prompter.shown()[0].icon, MessageIcon::None);
}

TEST_F(SettingsChoiceTest, DeclinedRestartTellsWhenAndClearsTheFlag) {
    AppSettings chosen = current;
    chosen.DevelopmentLibraries = LibraryMode::Standard;
    s.prompter.ExpectQuestion(std::string(kRestartQuestion), false);
    EXPECT_EQ(Confirm(chosen), RestartChoice::Later);
    EXPECT_FALSE(restartFlag);
    // The messages do not include the question, so only the note remains here.
    EXPECT_EQ(s.prompter.messages(), std::vector<std::string>{std::string(kRestartLaterNote)});
    EXPECT_EQ(s.prompter.shown().back().icon, MessageIcon::None);

    // Back to the mode the window runs in is a change again.
    chosen.DevelopmentLibraries = LibraryMode::Development;
    // The declined choice was still taken over as current, so going back differs from it and asks
    // again. An import compares with the window's mode as well and would not ask here.
    s.prompter.ExpectQuestion(std::string(kRestartQuestion), false);
    EXPECT_EQ(Confirm(chosen), RestartChoice::Later);
    EXPECT_EQ(s.store.ReadInt("", "DevelopmentLibraries", -1), 1);
}

TEST_F(SettingsChoiceTest, ImportedSettingsTakeEffectAtOnceWithoutBeingWrittenAgain) {
    s.folders.programs["arduino"] = "/usr/bin/arduino";

    // The stored codes 2, 0 and 2 must come out as Never, Always and Force09x.
    EXPECT_EQ(Import({{"RegistrySavePrompt", 2}, {"LaunchArduino", 0}, {"DevLibraryVersion", 2}}),
              RestartChoice::None);
    EXPECT_EQ(current.RegistrySavePrompt, SavePolicy::Never);
    EXPECT_EQ(current.LaunchArduino, LaunchPolicy::Always);
    EXPECT_EQ(current.DevLibraryVersion, LibraryChoice::Force09x);
    EXPECT_EQ(s.arduino.libraryVersion.generation, LibraryGeneration::V09x)
        << "the imported choice forces the generation";
    EXPECT_TRUE(s.arduino.ArduinoFound) << "the IDE is looked for again";
    EXPECT_EQ(featureReloads, 1) << "the Features page is read again as after OK";
    EXPECT_TRUE(s.store.writes.empty());
    EXPECT_TRUE(s.prompter.shown().empty());
    // No question is expected at this point, so the answer has to come from the policy alone.
    EXPECT_FALSE(ShouldSaveSettings(current.RegistrySavePrompt, s.prompter))
        << "an imported \"never\" is not asked about";
}

TEST_F(SettingsChoiceTest, ImportKeepsTheValuesTheCommandLineSet) {
    struct Case {
        const char* what;
        std::vector<std::string> switches;
        // As the start, or the Settings dialog since, left them; then as expected.
        SavePolicy saveBefore;
        LibraryChoice choiceBefore;
        SavePolicy saveAfter;
        LibraryChoice choiceAfter;
    };
    // A switch protects its setting from the import, but not by restoring the switch's value. In
    // the last row "-prompt" stands for Ask, the dialog has since chosen Never, and Never stays.
    // The library choice has no switch there, so it takes the imported Force09x.
    const std::vector<Case> cases{
        {"no switches",
         {},
         SavePolicy::Ask,
         LibraryChoice::Autodetect,
         SavePolicy::Always,
         LibraryChoice::Force09x},
        {"the switches' values",
         {"-prompt", "/autodetect"},
         SavePolicy::Ask,
         LibraryChoice::Autodetect,
         SavePolicy::Ask,
         LibraryChoice::Autodetect},
        {"a switched value changed in the dialog since",
         {"-prompt"},
         SavePolicy::Never,
         LibraryChoice::Autodetect,
         SavePolicy::Never,
         LibraryChoice::Force09x},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        // The rows share one fixture, so the three settings are put back before each import.
        current.RegistrySavePrompt = c.saveBefore;
        current.LaunchArduino = LaunchPolicy::Ask;
        current.DevLibraryVersion = c.choiceBefore;

        // The imported codes mean Always, Never and Force09x. These differ from the values set
        // just before, so a kept value can't be mistaken for an imported one.
        Import({{"RegistrySavePrompt", 0}, {"LaunchArduino", 2}, {"DevLibraryVersion", 2}},
               c.switches);
        EXPECT_EQ(current.RegistrySavePrompt, c.saveAfter);
        EXPECT_EQ(current.LaunchArduino, LaunchPolicy::Never) << "no switch for it";
        EXPECT_EQ(current.DevLibraryVersion, c.choiceAfter);
        // The choice that resolves the generation has to follow the setting, whether it was kept
        // or imported.
        EXPECT_EQ(s.arduino.libraryVersion.choice, c.choiceAfter);
        EXPECT_TRUE(s.store.writes.empty()) << "the store keeps what was imported";
        EXPECT_TRUE(s.prompter.shown().empty());
    }
}

TEST_F(SettingsChoiceTest, ImportedModeAsksToRestart) {
    for (const bool yes : {true, false}) {
        SCOPED_TRACE(yes ? "Yes" : "No");
        // The first round leaves the mode at Standard. Without this reset the second import would
        // change nothing and ask no question.
        current = AppSettings();
        restartFlag = false;
        s.store.WriteInt("", "DevelopmentLibraries", 1);
        s.prompter.ExpectQuestion(std::string(kRestartQuestion), yes);
        // The prompter keeps its list over both rounds, so the new entries are counted from here.
        const std::size_t shownBefore = s.prompter.shown().size();

        EXPECT_EQ(Import({{"DevelopmentLibraries", 0}}),
                  yes ? RestartChoice::Now : RestartChoice::Later);
        EXPECT_EQ(current.DevelopmentLibraries, LibraryMode::Standard);
        EXPECT_EQ(restartFlag, yes) << "set for the close handler, cleared when declined";
        // Yes adds only the question, No adds the question and the note about restarting later.
        ASSERT_EQ(s.prompter.shown().size(), shownBefore + (yes ? 1 : 2));
        EXPECT_EQ(s.prompter.shown().back().text,
                  std::string(yes ? kRestartQuestion : kRestartLaterNote));
        EXPECT_EQ(s.prompter.shown().back().icon, MessageIcon::None);
        EXPECT_TRUE(s.store.writes.empty());
    }
}

TEST_F(SettingsChoiceTest, NoRestartQuestionUnlessTheImportSwitchesTheMode) {
    struct Case {
        const char* what;
        // The mode the window was started in, which is set through standardMode below.
        LibraryMode window;
        LibraryMode current;  // differs from the window's after a declined restart
        int imported;
        std::vector<std::string> switches;
    };
    constexpr auto kDev = LibraryMode::Development;
    constexpr auto kStd = LibraryMode::Standard;
    // A question needs an imported mode that differs from both the current setting and the
    // window's mode, with no mode switch given. In the last row current is Standard and the import
    // brings Development, but the window already runs in that mode, so a restart would gain
    // nothing.
    const std::vector<Case> cases{
        {"the same mode", kDev, kDev, 1, {}},
        {"the standard window's mode", kStd, kStd, 0, {}},
        {"a mode switch on the command line", kDev, kDev, 0, {"-dev"}},
        {"the switch already declined", kDev, kStd, 0, {}},
        {"back to the window's mode", kDev, kStd, 1, {}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        s.arduino.standardMode = c.window == kStd;
        current.DevelopmentLibraries = c.current;
        // The store starts out agreeing with the current setting, as it would after an earlier OK.
        s.store.WriteInt("", "DevelopmentLibraries", static_cast<int>(c.current));

        EXPECT_EQ(Import({{"DevelopmentLibraries", c.imported}}, c.switches), RestartChoice::None);
        EXPECT_FALSE(restartFlag);
        // No question was announced for these rows, so even one that is shown by mistake fails the
        // test here.
        EXPECT_TRUE(s.prompter.shown().empty());
    }
}

TEST_F(SettingsChoiceTest, ClearSettingsAsksFirst) {
    s.store.WriteInt("", "LaunchArduino", 2);
    // Declining must leave the stored value alone and show no message after the question.
    s.prompter.ExpectQuestion(std::string(kClearSettingsQuestion), false);
    EXPECT_FALSE(ClearSettings(s.store, s.prompter));
    EXPECT_EQ(s.store.ReadInt("", "LaunchArduino", -1), 2);
    EXPECT_TRUE(s.prompter.messages().empty());

    s.prompter.ExpectQuestion(std::string(kClearSettingsQuestion), true);
    EXPECT_TRUE(ClearSettings(s.store, s.prompter));
    // Agreeing empties the whole store, not just the value written above.
    EXPECT_TRUE(s.store.values().empty());
    EXPECT_EQ(s.prompter.messages(), std::vector<std::string>{std::string(kSettingsCleared)});
    EXPECT_EQ(s.prompter.shown().back().icon, MessageIcon::Information);
}

TEST_F(SettingsChoiceTest, ClearSettingsThatFailsSaysSo) {
    // Only clearing fails; reading and writing work as in the base, so the value can be read back
    // to show that it survived.
    struct UndeletableStore : MemorySettingsStore {
        bool ClearAll() override { return false; }
    } undeletable;
    undeletable.WriteInt("", "LaunchArduino", 2);
    s.prompter.ExpectQuestion(std::string(kClearSettingsQuestion), true);
    // The user agreed, but the result is still false: it tells whether the settings were cleared,
    // not what was answered.
    EXPECT_FALSE(ClearSettings(undeletable, s.prompter));
    EXPECT_EQ(s.prompter.messages(), std::vector<std::string>{std::string(kSettingsNotCleared)});
    EXPECT_EQ(undeletable.ReadInt("", "LaunchArduino", -1), 2);
}

// The standard mode offers no choice of library version.
TEST(LibraryVersionChoosable, OnlyForTheDevelopmentLibraries) {
    EXPECT_TRUE(LibraryVersionChoosable(LibraryMode::Development));
    EXPECT_FALSE(LibraryVersionChoosable(LibraryMode::Standard));
}

}  // namespace
