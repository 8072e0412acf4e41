#include "shell/SettingsChoice.h"

#include <filesystem>

#include <gtest/gtest.h>

#include "platform/XdgSystemFolders.h"
#include "shell/ArduinoEnvironment.h"
#include "support/RecordingSettingsStore.h"
#include "support/ScriptedPrompter.h"
#include "support/UserFolders.h"

namespace fs = std::filesystem;

namespace {

class SettingsChoiceTest : public ::testing::Test {
protected:
    SettingsChoiceTest() { arduino.Initialise(current, folders, prompter); }

    RestartChoice Confirm(const AppSettings& chosen) {
        SettingsConfirmation confirmation{
            current, restartFlag, arduino, store, folders, prompter, [this] { ++featureReloads; }};
        return ConfirmSettings(chosen, confirmation);
    }

    UserFolders user;
    XdgSystemFolders folders;
    ScriptedPrompter prompter;
    RecordingSettingsStore store;
    AppSettings current;
    ArduinoEnvironment arduino;
    bool restartFlag = false;
    int featureReloads = 0;
};

TEST_F(SettingsChoiceTest, OkWithoutChangesWritesAndAsksNothingButLooksAgain) {
    fs::create_directories(user.sketchbook() + "/libraries/Tidewarden");
    WriteFile(user.sketchbook() + "/libraries/Tidewarden/Tidewarden.h",
              "#define Tidewarden_Version \"0.9.2\"\r\n");
    UserFolders::WriteIdeStandIn(user.ideFolder(), user.home() + "/record");
    ASSERT_FALSE(arduino.ArduinoFound);
    ASSERT_EQ(arduino.libraryVersion.generation, 0);

    EXPECT_EQ(Confirm(current), RestartChoice::None);
    EXPECT_TRUE(store.writes.empty());
    EXPECT_TRUE(prompter.shown().empty());
    EXPECT_TRUE(arduino.ArduinoFound) << "an IDE installed meanwhile is found";
    EXPECT_EQ(arduino.libraryVersion.generation, 1) << "the generation is resolved anew";
    EXPECT_EQ(featureReloads, 1) << "the Features page is read again on every OK";
}

TEST_F(SettingsChoiceTest, WritesOnlyTheChangedValuesInTheirOrder) {
    current.RegistrySavePrompt = 2;  // as a command-line switch left it
    AppSettings chosen = current;
    chosen.LaunchArduino = 0;
    chosen.DevLibraryVersion = 2;

    EXPECT_EQ(Confirm(chosen), RestartChoice::None);
    EXPECT_EQ(RecordingSettingsStore::NamesIn(store.writes, ""),
              (std::vector<std::string>{"LaunchArduino", "DevLibraryVersion"}));
    EXPECT_EQ(store.ReadInt("", "LaunchArduino", -1), 0);
    EXPECT_EQ(store.ReadInt("", "DevLibraryVersion", -1), 2);
    EXPECT_EQ(current.LaunchArduino, 0);
    EXPECT_EQ(current.RegistrySavePrompt, 2);
    EXPECT_EQ(arduino.libraryVersion.generation, 1) << "forced 0.9.x";
    EXPECT_FALSE(restartFlag);
}

TEST_F(SettingsChoiceTest, NewModeAsksToRestart) {
    AppSettings chosen = current;
    chosen.DevelopmentLibraries = 0;
    prompter.ExpectQuestion(std::string(kRestartQuestion), true);

    EXPECT_EQ(Confirm(chosen), RestartChoice::Now);
    EXPECT_TRUE(restartFlag) << "the close handler restarts";
    EXPECT_EQ(store.ReadInt("", "DevelopmentLibraries", -1), 0);
    ASSERT_EQ(prompter.shown().size(), 1u);
    EXPECT_EQ(prompter.shown()[0].icon, MessageIcon::None);
}

TEST_F(SettingsChoiceTest, DeclinedRestartTellsWhenAndClearsTheFlag) {
    AppSettings chosen = current;
    chosen.DevelopmentLibraries = 0;
    prompter.ExpectQuestion(std::string(kRestartQuestion), false);
    EXPECT_EQ(Confirm(chosen), RestartChoice::Later);
    EXPECT_FALSE(restartFlag);
    EXPECT_EQ(prompter.messages(), std::vector<std::string>{std::string(kRestartLaterNote)});
    EXPECT_EQ(prompter.shown().back().icon, MessageIcon::None);

    // Back to the mode the window runs in is a change again.
    chosen.DevelopmentLibraries = 1;
    prompter.ExpectQuestion(std::string(kRestartQuestion), false);
    EXPECT_EQ(Confirm(chosen), RestartChoice::Later);
    EXPECT_EQ(store.ReadInt("", "DevelopmentLibraries", -1), 1);
}

TEST_F(SettingsChoiceTest, ClearSettingsAsksFirst) {
    store.WriteInt("", "LaunchArduino", 2);
    prompter.ExpectQuestion(std::string(kClearSettingsQuestion), false);
    EXPECT_FALSE(ClearSettings(store, prompter));
    EXPECT_EQ(store.ReadInt("", "LaunchArduino", -1), 2);
    EXPECT_TRUE(prompter.messages().empty());

    prompter.ExpectQuestion(std::string(kClearSettingsQuestion), true);
    EXPECT_TRUE(ClearSettings(store, prompter));
    EXPECT_TRUE(store.values().empty());
    EXPECT_EQ(prompter.messages(), std::vector<std::string>{std::string(kSettingsCleared)});
    EXPECT_EQ(prompter.shown().back().icon, MessageIcon::Information);
}

TEST_F(SettingsChoiceTest, ClearSettingsThatFailsSaysSo) {
    struct UndeletableStore : MemorySettingsStore {
        bool ClearAll() override { return false; }
    } undeletable;
    undeletable.WriteInt("", "LaunchArduino", 2);
    prompter.ExpectQuestion(std::string(kClearSettingsQuestion), true);
    EXPECT_FALSE(ClearSettings(undeletable, prompter));
    EXPECT_EQ(prompter.messages(), std::vector<std::string>{std::string(kSettingsNotCleared)});
    EXPECT_EQ(undeletable.ReadInt("", "LaunchArduino", -1), 2);
}

TEST(LibraryVersionChoosable, OnlyForTheDevelopmentLibraries) {
    EXPECT_TRUE(LibraryVersionChoosable(1));
    EXPECT_FALSE(LibraryVersionChoosable(0));
}

}  // namespace
