#include "sketch/ControllerSketchGeneration.h"

#include <filesystem>

#include <gtest/gtest.h>

#include "credentials/WifiCredentials.h"
#include "features/FeatureSet.h"
#include "features/FeaturesHeader.h"
#include "platform/SodiumSecretProtector.h"
#include "platform/XdgSystemFolders.h"
#include "shell/AppSettings.h"
#include "shell/ArduinoEnvironment.h"
#include "shell/Services.h"
#include "sketch/ControllerOptions.h"
#include "sketch/CustomMenu.h"
#include "sketch/RelayConfig.h"
#include "support/FakeSerialPorts.h"
#include "support/FixedClock.h"
#include "support/MemorySettingsStore.h"
#include "support/RecordingLauncher.h"
#include "support/ScriptedPrompter.h"
#include "support/TempDir.h"

namespace fs = std::filesystem;

namespace {

constexpr const char* kLaunchQuestion = "Do you want to launch arduino?";

class ControllerSketchGenerationTest : public ::testing::Test {
protected:
    ControllerSketchGenerationTest() {
        arduino.paths.IdeFolder = root / "ide";
        arduino.paths.SketchbookFolder = root / "Arduino";
        arduino.paths.LibrariesFolder = root / "Arduino/libraries";
        arduino.ideProgram = root / "ide/arduino";
        arduino.ArduinoFound = true;
        arduino.libraryVersion.generation = 1;
        settings.RegistrySavePrompt = 2;
        settings.LaunchArduino = 2;
    }

    ControllerGenerationResult Generate() {
        ControllerGeneration generation{services,
                                        settings,
                                        arduino,
                                        features,
                                        relay,
                                        options,
                                        menu,
                                        lastSketch,
                                        readMasks,
                                        [this](std::string_view text, bool launch) {
                                            statusTexts.emplace_back(text);
                                            showLaunch = launch;
                                            boxesBeforeStatus = prompter.shown().size();
                                        }};
        return GenerateControllerSketch(generation);
    }

    std::string sketchPath() const { return root / "Arduino/TW_032912_0134/TW_032912_0134.ino"; }
    std::string headerPath() const { return FeaturesHeaderPath(arduino.paths.LibrariesFolder); }

    TempDir root;
    MemorySettingsStore store;
    ScriptedPrompter prompter;
    FixedClock clock{2012, 3, 29, 1, 34};
    RecordingLauncher launcher;
    XdgSystemFolders folders;
    SodiumSecretProtector secrets{root / "TWGen.key"};
    FakeSerialPorts serial;
    Services services{store, prompter, clock, launcher, folders, secrets, serial};
    AppSettings settings;
    ArduinoEnvironment arduino;
    FeatureSet features;
    RelayConfig relay;
    ControllerOptions options;
    CustomMenu menu;
    SketchName lastSketch;
    std::function<void(RelayConfig&)> readMasks;
    std::vector<std::string> statusTexts;
    bool showLaunch = false;
    std::size_t boxesBeforeStatus = 0;
};

TEST_F(ControllerSketchGenerationTest, WritesHeaderThenSketchAndShowsTheStatus) {
    features.Set(Feature::CUSTOM_MENU, true);  // the rules then turn the simple menu off
    relay.SetDevice(1, RelayDevice::SingleATOHigh);
    readMasks = [this](RelayConfig& masks) {
        EXPECT_TRUE(fs::exists(headerPath()));
        EXPECT_FALSE(fs::exists(sketchPath()));
        masks.feedingMask = 0x01;
    };

    const ControllerGenerationResult result = Generate();
    EXPECT_TRUE(result.headerWritten);
    EXPECT_TRUE(result.sketchWritten);
    EXPECT_EQ(statusTexts, std::vector<std::string>{"Success, Generated TW_032912_0134.ino"});
    EXPECT_TRUE(showLaunch);
    EXPECT_EQ(lastSketch.baseName, "TW_032912_0134");

    FeatureSet header;
    ASSERT_TRUE(ReadFeaturesHeader(header, headerPath()));
    EXPECT_TRUE(header.IsOn(Feature::CUSTOM_MENU));
    EXPECT_FALSE(header.IsOn(Feature::SIMPLE_MENU));
    const std::string sketch = ReadFile(sketchPath());
    EXPECT_NE(sketch.find("#define CUSTOM_MENU\r\n#define CUSTOM_MENU_ENTRIES 6\r\n"),
              std::string::npos);
    EXPECT_EQ(sketch.find("SIMPLE_MENU"), std::string::npos);
    EXPECT_NE(sketch.find("    Tidewarden.SingleATOHigh(Port1);\r\n"), std::string::npos);
    EXPECT_NE(sketch.find("    Tidewarden.FeedingModePorts = Port1Bit;\r\n"), std::string::npos);
    EXPECT_TRUE(prompter.shown().empty());
    EXPECT_FALSE(store.written());
    EXPECT_TRUE(launcher.starts.empty());
}

TEST_F(ControllerSketchGenerationTest, StoredCredentialsAreReadWhenWriting) {
    ASSERT_TRUE((WifiCredentials{"admin", "s3cret"}.Store(store, secrets)));
    ASSERT_TRUE(Generate().sketchWritten);
    EXPECT_NE(ReadFile(sketchPath()).find("    WifiAuthentication(\"admin:s3cret\");\r\n"),
              std::string::npos);
}

struct SavePolicyCase {
    int policy;
    bool asked;
    bool answer;
    bool saved;
};

TEST_F(ControllerSketchGenerationTest, SavesFeaturesAndRelaysByThePolicy) {
    const SavePolicyCase cases[] = {
        {0, false, false, true},
        {1, true, true, true},
        {1, true, false, false},
        {2, false, false, false},
    };
    for (const SavePolicyCase& c : cases) {
        SCOPED_TRACE(c.policy);
        MemorySettingsStore fresh;
        ScriptedPrompter questions;
        Services scripted{fresh, questions, clock, launcher, folders, secrets, serial};
        if (c.asked) {
            questions.ExpectQuestion(kSaveSettingsQuestion, c.answer);
        }
        settings.RegistrySavePrompt = c.policy;
        relay.SetDevice(3, RelayDevice::Heater);
        features.Set(Feature::WDT, true);
        ControllerGeneration generation{scripted, settings, arduino,    features, relay,
                                        options,  menu,     lastSketch, {},       {}};
        ASSERT_TRUE(GenerateControllerSketch(generation).sketchWritten);
        EXPECT_EQ(fresh.written(), c.saved);
        if (c.saved) {
            EXPECT_EQ(fresh.ReadInt("Main Relay", "Port3", 0), ToCode(RelayDevice::Heater));
            EXPECT_EQ(fresh.ReadInt("Features", "WDT", -1), 1);
            EXPECT_EQ(fresh.ReadInt("Features", "SIMPLE_MENU", -1), 1);
        }
    }
}

TEST_F(ControllerSketchGenerationTest, StatusComesBeforeTheSaveQuestionAndThatBeforeTheLaunch) {
    settings.RegistrySavePrompt = 1;
    settings.LaunchArduino = 1;
    prompter.ExpectQuestion(kSaveSettingsQuestion, true);
    prompter.ExpectQuestion(kLaunchQuestion, true);
    ASSERT_TRUE(Generate().sketchWritten);
    EXPECT_EQ(boxesBeforeStatus, 0u);
    ASSERT_EQ(prompter.shown().size(), 2u);
    EXPECT_EQ(prompter.shown()[0].text, kSaveSettingsQuestion);
    EXPECT_EQ(prompter.shown()[1].text, kLaunchQuestion);
    EXPECT_TRUE(store.written());
    EXPECT_EQ(launcher.starts.size(), 1u);
}

TEST_F(ControllerSketchGenerationTest, HeaderFailureIsReportedAndTheSketchStillWritten) {
    WriteFile(arduino.paths.LibrariesFolder + "/Tidewarden_Features", "a file, not a folder");
    settings.RegistrySavePrompt = 0;
    const ControllerGenerationResult result = Generate();
    EXPECT_FALSE(result.headerWritten);
    EXPECT_TRUE(result.sketchWritten);
    ASSERT_EQ(prompter.messages().size(), 1u);
    EXPECT_EQ(prompter.messages()[0].rfind(kFeaturesHeaderFailure, 0), 0u);
    EXPECT_EQ(statusTexts.size(), 1u);
    EXPECT_TRUE(store.written());
}

TEST_F(ControllerSketchGenerationTest, SketchFailureSkipsStatusAndSavingButStillLaunches) {
    fs::create_directories(sketchPath());
    settings.RegistrySavePrompt = 0;
    settings.LaunchArduino = 0;
    const ControllerGenerationResult result = Generate();
    EXPECT_TRUE(result.headerWritten);
    EXPECT_FALSE(result.sketchWritten);
    ASSERT_EQ(prompter.messages().size(), 1u);
    EXPECT_EQ(prompter.messages()[0].rfind("Unable to generate file:\n\n", 0), 0u);
    EXPECT_TRUE(statusTexts.empty());
    EXPECT_FALSE(store.written());
    ASSERT_EQ(launcher.starts.size(), 1u);
    EXPECT_EQ(launcher.starts[0].arguments, std::vector<std::string>{sketchPath()});
}

TEST_F(ControllerSketchGenerationTest, LaunchStepFollowsTheLaunchPolicy) {
    settings.LaunchArduino = 1;
    prompter.ExpectQuestion(kLaunchQuestion, true);
    ASSERT_TRUE(Generate().sketchWritten);
    ASSERT_EQ(launcher.starts.size(), 1u);
    EXPECT_EQ(launcher.starts[0].program, arduino.ideProgram);
    EXPECT_EQ(launcher.starts[0].arguments, std::vector<std::string>{sketchPath()});
    EXPECT_EQ(launcher.starts[0].workingFolder, arduino.paths.IdeFolder);

    prompter.ExpectQuestion(kLaunchQuestion, false);
    ASSERT_TRUE(Generate().sketchWritten);
    EXPECT_EQ(launcher.starts.size(), 1u);

    arduino.ArduinoFound = false;
    settings.LaunchArduino = 0;
    ASSERT_TRUE(Generate().sketchWritten);
    EXPECT_FALSE(showLaunch);
    EXPECT_EQ(launcher.starts.size(), 1u);
}

}  // namespace
