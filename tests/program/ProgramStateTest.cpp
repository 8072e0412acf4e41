// SPDX-License-Identifier: GPL-3.0-or-later
#include "program/ProgramState.h"

#include <gtest/gtest.h>

#include "features/FeaturesHeader.h"
#include "support/FeaturesHeaderText.h"
#include "support/TestServices.h"

namespace {

// A store that was found unreadable when it was opened.
class SetAsideStore : public MemorySettingsStore {
public:
    // Hands the path out once: the exchange leaves nullopt behind, so a second call reports
    // nothing set aside.
    std::optional<std::string> TakeSetAsidePath() override {
        return std::exchange(kept, std::nullopt);
    }
    std::optional<std::string> kept = "/home/reef/.config/Brackwater/TWGen.json.corrupt-1";
};

// GoogleTest builds a new fixture for each test, so what one test writes to the store or shows
// through the prompter does not reach the next.
class ProgramStateTest : public ::testing::Test, protected TestServices {
protected:
    ProgramStateTest() { KnownFoldersInRoot("opt"); }

    // The header written below this folder is the one Start must find, and the same path is
    // expected back in the Arduino paths.
    std::string LibrariesFolder() const { return root / "Arduino/libraries"; }
};

// Puts a value that differs from the default behind each record, runs Start once, and checks which
// source each record took it from: command line, store or installed header.
TEST_F(ProgramStateTest, BuildsEveryRecordFromTheStoreAndTheInstalledLibrary) {
    store.WriteInt("", "DevLibraryVersion", 2);
    store.WriteInt("Main Relay", "Port3", ToCode(RelayDevice::Heater));
    store.WriteInt("Controller", "TemperatureUnit", 1);
    store.WriteString("Custom Menu", "Label1", "Feed");
    WriteFile(FeaturesHeaderPath(LibrariesFolder()), "#define WDT\n#define CUSTOM_MENU\n");
    // Taken after the setup writes, so that the comparison at the end sees only what Start itself
    // changed.
    const auto before = store.values();

    const ProgramState program = ProgramState::Start(CmdLineParams::Parse({"-never"}), services);
    EXPECT_EQ(program.settings.RegistrySavePrompt, SavePolicy::Never);
    EXPECT_EQ(program.commandLine.savePolicyOverride, SavePolicy::Never)
        << "kept for reading the store again";
    EXPECT_EQ(program.settings.DevLibraryVersion, LibraryChoice::Force09x);
    EXPECT_EQ(program.arduino.libraryVersion.generation, LibraryGeneration::V09x);
    EXPECT_EQ(program.arduino.paths.LibrariesFolder, LibrariesFolder());
    EXPECT_TRUE(program.features.IsOn(Feature::WDT));
    EXPECT_FALSE(program.features.IsOn(Feature::SIMPLE_MENU));
    EXPECT_EQ(program.relay.device(3), RelayDevice::Heater);
    EXPECT_EQ(program.options.temperatureUnit, TemperatureUnit::Celsius);
    EXPECT_EQ(program.menu.entry(0).label, "Item 1") << "the saved menu comes with Saved Values";
    EXPECT_EQ(store.values(), before) << "a start only reads the store";
    EXPECT_TRUE(prompter.shown().empty());
}

// 0x03 stands for ports 1 and 2 and 0x80 for port 8. After StartWindowRun the masks are back at
// 0xB0 (ports 5, 6 and 8) and 0x04 (port 3), while the device and delay of port 2 stay as loaded.
TEST_F(ProgramStateTest, WindowRunKeepsTheSavedPortsButNotTheSavedMasks) {
    RelayConfig saved;
    saved.SetDevice(2, RelayDevice::DelayOn);
    saved.SetDelay(2, 30);
    saved.feedingMask = 0x03;
    saved.overheatMask = 0x80;
    ASSERT_TRUE(saved.Save(store));

    ProgramState program = ProgramState::Start({}, services);
    EXPECT_EQ(program.relay.feedingMask, 0x03) << "a headless run writes the saved masks";
    program.StartWindowRun();
    EXPECT_EQ(program.relay.device(2), RelayDevice::DelayOn);
    EXPECT_EQ(program.relay.delay(2), 30);
    EXPECT_EQ(program.relay.feedingMask, 0xB0);
    EXPECT_EQ(program.relay.overheatMask, 0x04);
}

// One store holds values for both modes, and each mode loads into a fresh ProgramState, so a value
// read for the wrong mode shows up as a departure from the default.
TEST_F(ProgramStateTest, SavedValuesAreReadForThePagesOfTheModeOnly) {
    RelayConfig saved;
    saved.feedingMask = 0x03;
    ASSERT_TRUE(saved.Save(store));
    store.WriteInt("Features", "WDT", 1);
    store.WriteInt("Features", "wifi", 0);
    store.WriteInt("Standard Libraries", "MHDelay", 7);
    store.WriteInt("Controller", "TemperatureUnit", 1);
    store.WriteString("Custom Menu", "Code2", "Tidewarden.FeedingModeStart();\r\n");
    const int defaultDelay = StdConfig{}.number(StdNumber::MHDelay);

    ProgramState development;
    // Both start switched on, so that the stored wifi value of 0 has something to clear: the
    // feature goes off and takes the portal option with it.
    development.features.Set(Feature::wifi, true);
    development.options.portal = true;
    development.LoadSavedValues(LibraryMode::Development, store, prompter);
    EXPECT_TRUE(development.features.IsOn(Feature::WDT));
    EXPECT_FALSE(development.options.portal) << "the options follow the features";
    EXPECT_EQ(development.relay.feedingMask, 0x03);
    EXPECT_EQ(development.options.temperatureUnit, TemperatureUnit::Celsius);
    EXPECT_EQ(development.menu.entry(1).code, "Tidewarden.FeedingModeStart();\r\n");
    // Only Code2 was stored, so the entry takes its code from the store and keeps its default
    // label.
    EXPECT_EQ(development.menu.entry(1).label, "Item 2");
    EXPECT_EQ(development.standard.number(StdNumber::MHDelay), defaultDelay);

    ProgramState standard;
    standard.LoadSavedValues(LibraryMode::Standard, store, prompter);
    EXPECT_EQ(standard.standard.number(StdNumber::MHDelay), 7);
    EXPECT_FALSE(standard.features.IsOn(Feature::WDT));
    EXPECT_EQ(standard.relay.feedingMask, RelayConfig{}.feedingMask);
    EXPECT_EQ(standard.options.temperatureUnit, TemperatureUnit::Fahrenheit);
    EXPECT_TRUE(prompter.shown().empty());
}

// No test header is written here, so Start has to fall back on the default defines.
TEST_F(ProgramStateTest, WithoutAHeaderTheFeaturesAreTheDefaults) {
    const ProgramState program = ProgramState::Start({}, services);
    EXPECT_EQ(program.features.BuildDefineList(), Crlf(kDefaultFeatureDefines));
}

TEST_F(ProgramStateTest, TellsFirstWhereAnUnreadableStoreWasKept) {
    SetAsideStore unreadable;
    // The fixture's own services with just the store replaced; the order of the list has to follow
    // the members of Services.
    Services run{unreadable, prompter, clock,  launcher, folders,  secrets,
                 serial,     files,    runner, checks,   temporary};
    ProgramState::Start({}, run);
    // An assertion that stops the test, since the next line indexes the first message.
    ASSERT_EQ(prompter.messages().size(), 1u);
    EXPECT_NE(prompter.messages()[0].find(".corrupt-1"), std::string::npos);
}

}  // namespace
