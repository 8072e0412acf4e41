/*
 * Checks what happens when the settings dialog is confirmed and when stored settings are cleared.
 * Confirm() passes the chosen settings with the fixture's current settings, restart flag and
 * recording services to ConfirmSettings, and the tests then read the effects from those same
 * members. Questions must be announced to the prompter with their answer before the call that asks
 * them. Writes, messages and feature reloads are recorded, so the tests can also show that
 * something did not happen.
 */
#include "shell/SettingsChoice.h"

#include <gtest/gtest.h>

#include "support/TestServices.h"

namespace {

class SettingsChoiceTest : public ::testing::Test {
protected:
    // Starts as if no IDE were found and the library were 0.8.x, so that a fresh look at the
    // system during confirmation shows up as a change.
    SettingsChoiceTest() {
        s.arduino.ArduinoFound = false;
        s.arduino.ideProgram.clear();
        s.arduino.libraryVersion.generation = LibraryGeneration::V08x;
    }

    // Builds a new confirmation for each call but over the same fixture members, so a second call
    // starts from what the first one left in current.
    RestartChoice Confirm(const AppSettings& chosen) {
        SettingsConfirmation confirmation{current,
                                          restartFlag,
                                          s.arduino,
                                          s.store,
                                          s.folders,
                                          s.prompter,
                                          [this] { ++featureReloads; }};
        return ConfirmSettings(chosen, confirmation);
    }

    TestServices s;
    AppSettings current;
    bool restartFlag = false;
    int featureReloads = 0;
};

TEST_F(SettingsChoiceTest, OkWithoutChangesWritesAndAsksNothingButLooksAgain) {
    // The version defined in this header is what moves the generation from the fixture's V08x to
    // V09x.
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
    // This value differs from the store but not between current and chosen. Only the latter
    // comparison counts, so it must not appear among the writes below.
    current.RegistrySavePrompt = SavePolicy::Never;  // as a command-line switch left it
    AppSettings chosen = current;
    chosen.LaunchArduino = LaunchPolicy::Always;
    chosen.DevLibraryVersion = LibraryChoice::Force09x;

    EXPECT_EQ(Confirm(chosen), RestartChoice::None);
    EXPECT_EQ(RecordingSettingsStore::NamesIn(s.store.writes, ""),
              (std::vector<std::string>{"LaunchArduino", "DevLibraryVersion"}));
    // Values are stored as integer codes: 0 for LaunchPolicy::Always and 2 for
    // LibraryChoice::Force09x. The default of -1 would show a value that was never written.
    EXPECT_EQ(s.store.ReadInt("", "LaunchArduino", -1), 0);
    EXPECT_EQ(s.store.ReadInt("", "DevLibraryVersion", -1), 2);
    EXPECT_EQ(current.LaunchArduino, LaunchPolicy::Always);
    EXPECT_EQ(current.RegistrySavePrompt, SavePolicy::Never);
    EXPECT_EQ(s.arduino.libraryVersion.generation, LibraryGeneration::V09x) << "forced 0.9.x";
    EXPECT_FALSE(restartFlag);
}

TEST_F(SettingsChoiceTest, NewModeAsksToRestart) {
    AppSettings chosen = current;
    chosen.DevelopmentLibraries = LibraryMode::Standard;
    // The second argument is the answer the prompter gives, here Yes.
    s.prompter.ExpectQuestion(std::string(kRestartQuestion), true);

    EXPECT_EQ(Confirm(chosen), RestartChoice::Now);
    EXPECT_TRUE(restartFlag) << "the close handler restarts";
    EXPECT_EQ(s.store.ReadInt("", "DevelopmentLibraries", -1), 0);
    ASSERT_EQ(s.prompter.shown().size(), 1u);
    EXPECT_EQ(s.prompter.shown()[0].icon, MessageIcon::None);
}

TEST_F(SettingsChoiceTest, DeclinedRestartTellsWhenAndClearsTheFlag) {
    AppSettings chosen = current;
    chosen.DevelopmentLibraries = LibraryMode::Standard;
    s.prompter.ExpectQuestion(std::string(kRestartQuestion), false);
    EXPECT_EQ(Confirm(chosen), RestartChoice::Later);
    // The flag stays down, so closing the window later does not restart by itself; the user only
    // gets the note.
    EXPECT_FALSE(restartFlag);
    EXPECT_EQ(s.prompter.messages(), std::vector<std::string>{std::string(kRestartLaterNote)});
    EXPECT_EQ(s.prompter.shown().back().icon, MessageIcon::None);

    // Back to the mode the window runs in is a change again.
    chosen.DevelopmentLibraries = LibraryMode::Development;
    // Declining put off the restart but not the setting: current already holds Standard, so
    // choosing Development differs from it and the question comes again.
    s.prompter.ExpectQuestion(std::string(kRestartQuestion), false);
    EXPECT_EQ(Confirm(chosen), RestartChoice::Later);
    EXPECT_EQ(s.store.ReadInt("", "DevelopmentLibraries", -1), 1);
}

TEST_F(SettingsChoiceTest, ClearSettingsAsksFirst) {
    s.store.WriteInt("", "LaunchArduino", 2);
    s.prompter.ExpectQuestion(std::string(kClearSettingsQuestion), false);
    EXPECT_FALSE(ClearSettings(s.store, s.prompter));
    EXPECT_EQ(s.store.ReadInt("", "LaunchArduino", -1), 2);
    // After a No there is neither a success nor a failure message, and the stored value is still
    // there.
    EXPECT_TRUE(s.prompter.messages().empty());

    s.prompter.ExpectQuestion(std::string(kClearSettingsQuestion), true);
    EXPECT_TRUE(ClearSettings(s.store, s.prompter));
    EXPECT_TRUE(s.store.values().empty());
    EXPECT_EQ(s.prompter.messages(), std::vector<std::string>{std::string(kSettingsCleared)});
    EXPECT_EQ(s.prompter.shown().back().icon, MessageIcon::Information);
}

TEST_F(SettingsChoiceTest, ClearSettingsThatFailsSaysSo) {
    // Works as the normal memory store except that clearing reports failure and removes nothing,
    // which leads ClearSettings into its failure branch.
    struct UndeletableStore : MemorySettingsStore {
        bool ClearAll() override { return false; }
    } undeletable;
    undeletable.WriteInt("", "LaunchArduino", 2);
    s.prompter.ExpectQuestion(std::string(kClearSettingsQuestion), true);
    EXPECT_FALSE(ClearSettings(undeletable, s.prompter));
    EXPECT_EQ(s.prompter.messages(), std::vector<std::string>{std::string(kSettingsNotCleared)});
    // The value survives, so the message that the settings were not cleared matches the store.
    EXPECT_EQ(undeletable.ReadInt("", "LaunchArduino", -1), 2);
}

TEST(LibraryVersionChoosable, OnlyForTheDevelopmentLibraries) {
    EXPECT_TRUE(LibraryVersionChoosable(LibraryMode::Development));
    EXPECT_FALSE(LibraryVersionChoosable(LibraryMode::Standard));
}

}  // namespace
