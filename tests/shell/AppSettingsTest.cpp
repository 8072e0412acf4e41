// SPDX-License-Identifier: GPL-3.0-or-later
#include "shell/AppSettings.h"

#include <gtest/gtest.h>

#include "support/MemorySettingsStore.h"
#include "support/ScriptedPrompter.h"

namespace {

// An integer placed in the store before the settings are settled. The tests below fill a store in
// memory, settle the settings from the command line and that store, and compare the stored codes.
// A switch goes before a stored value, and a stored value before the default; values of the wrong
// range or kind must not get through.
struct Stored {
    const char* name;
    int value;
};

// The four settings by their stored codes.
struct Codes {
    int RegistrySavePrompt;
    int LaunchArduino;
    // Absent and invalid differ here: with nothing stored the code is 1, but a stored 2 or -1
    // gives 0.
    int DevelopmentLibraries;
    int DevLibraryVersion;
};

// One row: the arguments, the integers stored beforehand and the four codes expected from both
// together.
struct Case {
    const char* what;
    std::vector<std::string> arguments;
    std::vector<Stored> stored;
    Codes expected;
};

class AppSettingsCases : public ::testing::TestWithParam<Case> {};

TEST_P(AppSettingsCases, SettlesFromCommandLineThenStore) {
    const Case& c = GetParam();
    MemorySettingsStore store;
    for (const Stored& value : c.stored) {
        store.WriteInt("", value.name, value.value);
    }
    // Taken after the row's values are written, so a difference at the end can only come from
    // Settle.
    const auto before = store.values();
    const AppSettings settings = AppSettings::Settle(CmdLineParams::Parse(c.arguments), store);
    // Compared as numbers because the numbers are what a settings file holds; renumbering an enum
    // would change the meaning of existing files.
    EXPECT_EQ(static_cast<int>(settings.RegistrySavePrompt), c.expected.RegistrySavePrompt)
        << c.what;
    EXPECT_EQ(static_cast<int>(settings.LaunchArduino), c.expected.LaunchArduino) << c.what;
    EXPECT_EQ(static_cast<int>(settings.DevelopmentLibraries), c.expected.DevelopmentLibraries)
        << c.what;
    EXPECT_EQ(static_cast<int>(settings.DevLibraryVersion), c.expected.DevLibraryVersion) << c.what;
    EXPECT_EQ(store.values(), before) << "nothing settled is written back: " << c.what;
}

// Of two opposing switches the later one wins: /dev then /normal gives 0 for the libraries.
// Switches work with a slash or a dash, and a file name among the arguments leaves the stored
// values in force.
INSTANTIATE_TEST_SUITE_P(
    Cases, AppSettingsCases,
    ::testing::Values(
        Case{"empty store", {}, {}, {1, 1, 1, 0}},
        Case{"all stored",
             {},
             {{"RegistrySavePrompt", 0},
              {"LaunchArduino", 2},
              {"DevelopmentLibraries", 0},
              {"DevLibraryVersion", 2}},
             {0, 2, 0, 2}},
        Case{"switch beats store", {"/prompt"}, {{"RegistrySavePrompt", 2}}, {1, 1, 1, 0}},
        Case{"dev then normal", {"/dev", "/normal"}, {}, {1, 1, 0, 0}},
        Case{"file name only", {"sketch.ino"}, {{"DevLibraryVersion", 1}}, {1, 1, 1, 1}},
        Case{"out of range",
             {},
             {{"RegistrySavePrompt", 3},
              {"LaunchArduino", 3},
              {"DevelopmentLibraries", 2},
              {"DevLibraryVersion", 5}},
             {1, 1, 0, 0}},
        Case{"negative mode",
             {},
             {{"DevelopmentLibraries", -1}, {"LaunchArduino", -1}},
             {1, 1, 0, 0}},
        Case{"switches",
             {"-never", "/force09x", "-dev"},
             {{"DevelopmentLibraries", 0}},
             {2, 1, 1, 2}}));

// The board choice came after the other settings: a file without it, or
// with a code that is no choice, reads as Detect.
TEST(AppSettings, BoardChoiceReadsAsDetectUnlessStored) {
    // 3 and -1 lie outside the choices, and the text "1" must not be taken for the number 1, which
    // would be Uno.
    const std::vector<std::pair<StoredValue::Value, BoardChoice>> cases{
        {0, BoardChoice::Detect}, {1, BoardChoice::Uno},     {2, BoardChoice::Diecimila},
        {3, BoardChoice::Detect}, {-1, BoardChoice::Detect}, {"1", BoardChoice::Detect}};
    for (const auto& [stored, expected] : cases) {
        MemorySettingsStore store;
        // The kind held by the variant decides how the value is stored, so the text row really
        // lands in the store as text.
        if (const int* code = std::get_if<int>(&stored)) {
            store.WriteInt("", "UploadBoard", *code);
        } else {
            store.WriteString("", "UploadBoard", std::get<std::string>(stored));
        }
        EXPECT_EQ(AppSettings::Settle({}, store).UploadBoard, expected)
            << testing::PrintToString(stored);
    }
    // A store that has other settings but no board choice, unlike the rows above.
    MemorySettingsStore before;
    before.WriteInt("", "RegistrySavePrompt", 0);
    EXPECT_EQ(AppSettings::Settle({}, before).UploadBoard, BoardChoice::Detect);
}

TEST(AppSettings, ValueOfTheOtherKindReadsAsAbsent) {
    MemorySettingsStore store;
    // Read as a number, the text would give code 0, a valid policy other than Ask; the default
    // shows that it was not converted.
    store.WriteString("", "RegistrySavePrompt", "0");
    EXPECT_EQ(AppSettings::Settle({}, store).RegistrySavePrompt, SavePolicy::Ask);
}

TEST(AppSettings, SavePolicy) {
    ScriptedPrompter prompter;
    EXPECT_TRUE(ShouldSaveSettings(SavePolicy::Always, prompter));
    EXPECT_FALSE(ShouldSaveSettings(SavePolicy::Never, prompter));
    // Checked before any question is scripted: Always and Never must decide without asking.
    EXPECT_TRUE(prompter.shown().empty());
    // The two answers are used in order, so the first Ask below gets yes and the second gets no.
    prompter.ExpectQuestion("Do you want to save these settings?", true);
    prompter.ExpectQuestion("Do you want to save these settings?", false);
    EXPECT_TRUE(ShouldSaveSettings(SavePolicy::Ask, prompter));
    EXPECT_FALSE(ShouldSaveSettings(SavePolicy::Ask, prompter));
    EXPECT_EQ(prompter.shown().front().icon, MessageIcon::Information);
}

}  // namespace
