// SPDX-License-Identifier: GPL-3.0-or-later
#include "sketch/ControllerSketchGeneration.h"

#include <filesystem>

#include <gtest/gtest.h>

#include "credentials/CredentialKind.h"
#include "credentials/PortalCredentials.h"
#include "credentials/WifiCredentials.h"
#include "features/FeatureSet.h"
#include "features/FeaturesHeader.h"
#include "sketch/ControllerOptions.h"
#include "sketch/CustomMenu.h"
#include "sketch/RelayConfig.h"
#include "support/ControllerPageRecords.h"
#include "support/CrlfText.h"
#include "support/TestServices.h"

namespace fs = std::filesystem;

namespace {

// Runs the controller page's generation on test services and checks what reaches the disk, the
// settings store, the message boxes and the launcher. A test sets up features, relays, credentials
// and policies, calls Generate, then reads the result and what the services recorded. The order
// held to is features header, sketch, status, save question, launch. A header that fails does not
// stop the sketch, while a sketch that fails skips the status and the saving. A secret that the
// sketch needs but that cannot be read keeps it from being written.
class ControllerSketchGenerationTest : public ::testing::Test,
                                       protected TestServices,
                                       protected ControllerPageRecords {
protected:
    GenerationResult Generate() { return Generate(services); }

    // Swaps just the services. Settings, features, options and folders remain the fixture's, so a
    // test that loops over cases must set again whatever a case depends on.
    GenerationResult Generate(Services& on) {
        ControllerGeneration page = Page();
        // Called while the generation is still running. The number of boxes shown by then is kept,
        // as afterwards it could not be told whether a question came before the status.
        GenerationContext context{on, settings, arduino, [this](const GenerationResult& shown) {
                                      statusTexts.push_back(shown.status);
                                      showLaunch = shown.showLaunch;
                                      boxesBeforeStatus = prompter.shown().size();
                                  }};
        return GenerateControllerSketch(page, context);
    }

    std::string sketchPath() const { return InSketchbook("TW_032912_0134/TW_032912_0134.ino"); }
    std::string headerPath() const { return FeaturesHeaderPath(arduino.paths.LibrariesFolder); }

    std::vector<std::string> statusTexts;
    bool showLaunch = false;
    std::size_t boxesBeforeStatus = 0;
};

TEST_F(ControllerSketchGenerationTest, WritesHeaderThenSketchAndShowsTheStatus) {
    features.Set(Feature::CUSTOM_MENU, true);  // the rules then turn the simple menu off
    relay.SetDevice(1, RelayDevice::SingleATOHigh);
    // Runs in the middle of the generation, so its checks pin the moment: the header is on the
    // disk and the sketch is not. The mask set here must still reach the sketch, where 0x01
    // becomes Port1Bit.
    readMasks = [this](RelayConfig& masks) {
        EXPECT_TRUE(fs::exists(headerPath()));
        EXPECT_FALSE(fs::exists(sketchPath()));
        masks.feedingMask = 0x01;
    };

    const GenerationResult result = Generate();
    EXPECT_TRUE(result.written);
    // The files are listed in the order they were written.
    EXPECT_EQ(result.files, (std::vector<std::string>{headerPath(), sketchPath()}));
    EXPECT_EQ(result.status, "Success, Generated TW_032912_0134.ino");
    EXPECT_TRUE(result.showLaunch);
    EXPECT_EQ(statusTexts, std::vector<std::string>{"Success, Generated TW_032912_0134.ino"});
    EXPECT_TRUE(showLaunch);
    EXPECT_EQ(lastSketch.baseName, "TW_032912_0134");

    FeatureSet header;
    // Read back from the disk, so the check covers what was written and not the set in memory.
    ASSERT_TRUE(ReadFeaturesHeader(header, headerPath()));
    EXPECT_TRUE(header.IsOn(Feature::CUSTOM_MENU));
    EXPECT_FALSE(header.IsOn(Feature::SIMPLE_MENU));
    const std::string sketch = ReadFile(sketchPath());
    // Searched for as one text, so the two defines must follow each other directly.
    EXPECT_NE(sketch.find(Crlf("#define CUSTOM_MENU\n#define CUSTOM_MENU_ENTRIES 6\n")),
              std::string::npos);
    EXPECT_EQ(sketch.find("SIMPLE_MENU"), std::string::npos);
    EXPECT_NE(sketch.find(Crlf("    Tidewarden.SingleATOHigh(Port1);\n")), std::string::npos);
    EXPECT_NE(sketch.find(Crlf("    Tidewarden.FeedingModePorts = Port1Bit;\n")),
              std::string::npos);
    // This test sets no policy, so it also shows that the fixture's own settings neither ask, save
    // nor launch. Tests of those steps set the policy themselves.
    EXPECT_TRUE(prompter.shown().empty());
    EXPECT_FALSE(store.written());
    EXPECT_TRUE(launcher.starts.empty());
}

TEST_F(ControllerSketchGenerationTest, StoredCredentialsAreReadWhenWriting) {
    ASSERT_EQ((WifiCredentials{"admin", "s3cret"}.Store(store, secrets)), SecretStatus::Done);
    ASSERT_TRUE(Generate().written);
    EXPECT_NE(ReadFile(sketchPath()).find(Crlf("    WifiAuthentication(\"admin:s3cret\");\n")),
              std::string::npos);
    // The sketch is written after the header, so the last access is the sketch's.
    EXPECT_EQ(files.accesses().back(), FileAccess::Private) << "it holds the password";
}

// A power cut after "Success" must leave complete files in their folders:
// each missing folder is made (and put on the disk) before its file, and each
// file's bytes reach the disk before it takes the old file's place.
TEST_F(ControllerSketchGenerationTest, EachFileIsSyncedBeforeItTakesItsPlace) {
    ASSERT_TRUE(Generate().written);
    const std::string& sketchbook = arduino.paths.SketchbookFolder;
    const std::string& libraries = arduino.paths.LibrariesFolder;
    // Lists the folders that do not exist yet when the file's turn comes. The libraries folder
    // lies in the sketchbook, so the header's turn already makes the sketchbook and the sketch
    // adds just its own folder.
    const std::pair<std::string, std::vector<std::string>> kFilesAndNewFolders[] = {
        {headerPath(), {sketchbook, libraries, libraries + "/Tidewarden_Features"}},
        {sketchPath(), {sketchbook + "/TW_032912_0134"}},
    };
    std::vector<std::string> steps;
    for (const auto& [file, newFolders] : kFilesAndNewFolders) {
        for (const std::string& folder : newFolders) {
            steps.push_back("make folder " + folder);
        }
        for (const char* step : {"create ", "write ", "sync ", "rename "}) {
            steps.push_back(step + file);
        }
        // The rename changes the folder's entry, which needs a sync of its own to survive a power
        // cut.
        steps.push_back("sync folder " + fs::path(file).parent_path().string());
    }
    // The whole list is compared, so an extra, missing or reordered call fails.
    EXPECT_EQ(files.calls(), steps);
    EXPECT_EQ(files.accesses(), (std::vector<FileAccess>{FileAccess::Kept, FileAccess::Kept}))
        << "neither holds a secret";
}

// A stored secret that cannot be read never lets a sketch out without it: the
// sketch is not written and one box says why, naming the value to set again
// or, when the keyring would not give the key, asking to unlock it.
TEST_F(ControllerSketchGenerationTest, SecretThatCannotBeReadStopsTheSketch) {
    // A locked keyring gives one sentence that names the values together, while values sealed
    // under another key each get a paragraph of their own.
    const std::string locked = "The desktop keyring is locked or did not answer, so the saved ";
    const std::string tryAgain = " could not be read. Unlock the keyring and try again.";
    const struct {
        const char* name;
        bool keyUnavailable;  // else stored under a key this user no longer has
        bool portalOption;
        std::string message;
    } kCases[] = {
        {"wifi and portal", false, true,
         "Unable to generate file:\n\n" + std::string(kWifiPassword.unreadable) + "\n\n" +
             std::string(kPortalKey.unreadable)},
        {"portal call not written", false, false,
         "Unable to generate file:\n\n" + std::string(kWifiPassword.unreadable)},
        {"keyring locked, wifi and portal", true, true,
         "Unable to generate file:\n\n" + locked + "Wifi password and portal key" + tryAgain},
        {"keyring locked, portal call not written", true, false,
         "Unable to generate file:\n\n" + locked + "Wifi password" + tryAgain},
    };
    for (const auto& c : kCases) {
        SCOPED_TRACE(c.name);
        TestServices fresh;
        FakeSecretProtector lostKey("a key that is gone");
        // In the locked cases the secrets are sealed with the right key, so the keyring's refusal
        // is the one thing in the way. In the others they are sealed with a key that fresh.secrets
        // does not have.
        SecretProtector& sealedWith = c.keyUnavailable ? fresh.secrets : lostKey;
        ASSERT_EQ((WifiCredentials{"admin", "s3cret"}.Store(fresh.store, sealedWith)),
                  SecretStatus::Done);
        ASSERT_EQ((PortalCredentials{"reefer", "k3y"}.Store(fresh.store, sealedWith)),
                  SecretStatus::Done);
        const std::string storeBefore = fresh.store.ReadString("WifiPassword", "password", "");
        // Set after the storing, so that the secrets are in place and just the reading is refused.
        fresh.secrets.keyUnavailable = c.keyUnavailable;
        features.Set(Feature::wifi, true);
        options.portal = c.portalOption;
        // Both policies are Always, so a missing save or launch must come from the failure and not
        // from the policy.
        settings.RegistrySavePrompt = SavePolicy::Always;
        settings.LaunchArduino = LaunchPolicy::Always;
        // Cleared so that the launch step finds no sketch from before this run.
        lastSketch = {};
        const GenerationResult result = Generate(fresh.services);
        EXPECT_FALSE(result.written);
        EXPECT_EQ(result.files, std::vector<std::string>{headerPath()}) << "the header has none";
        EXPECT_FALSE(fs::exists(sketchPath()));
        EXPECT_EQ(fresh.prompter.messages(), std::vector<std::string>{c.message});
        // -1 is the default handed to ReadInt, so getting it back means the key was not stored.
        EXPECT_EQ(fresh.store.ReadInt("Features", "wifi", -1), -1) << "nothing saved";
        EXPECT_EQ(fresh.store.ReadString("WifiPassword", "password", ""), storeBefore);
        EXPECT_TRUE(fresh.launcher.starts.empty()) << "no sketch of this run to launch";
        EXPECT_TRUE(statusTexts.empty());
    }
}

// The keyring's note comes first, then each value that cannot be opened.
TEST_F(ControllerSketchGenerationTest, LockedAndDamagedSecretsAreToldApartInOneBox) {
    ASSERT_EQ((WifiCredentials{"admin", "s3cret"}.Store(store, secrets)), SecretStatus::Done);
    store.WriteString("Portal", "username", "reefer");
    // Written straight into the store, past the protector, as text that was not sealed. It must be
    // reported as unreadable by itself, even though the key is unavailable at the same time.
    store.WriteString("Portal", "key", "fake-protected:damaged");
    secrets.keyUnavailable = true;
    features.Set(Feature::wifi, true);
    options.portal = true;
    EXPECT_FALSE(Generate().written);
    EXPECT_EQ(prompter.messages(),
              std::vector<std::string>{
                  "Unable to generate file:\n\nThe desktop keyring is locked or did not answer, "
                  "so the saved Wifi password could not be read. Unlock the keyring and try "
                  "again.\n\n" +
                  std::string(kPortalKey.unreadable)});
}

TEST_F(ControllerSketchGenerationTest, PortalKeyThatCannotBeOpenedMattersOnlyWhenWritten) {
    FakeSecretProtector lostKey("a key that is gone");
    // No Wifi credentials are stored here, so the portal key is the one secret that could stop the
    // sketch.
    ASSERT_EQ((PortalCredentials{"reefer", "k3y"}.Store(store, lostKey)), SecretStatus::Done);
    options.portal = false;
    EXPECT_TRUE(Generate().written) << "no portal call, so no key is needed";
    EXPECT_TRUE(prompter.shown().empty());
}

// One policy with what should follow from it. The answer matters just when asked is true; the rows
// without a question hold false there.
struct SavePolicyCase {
    SavePolicy policy;
    bool asked;
    bool answer;
    bool saved;
};

TEST_F(ControllerSketchGenerationTest, SavesFeaturesAndRelaysByThePolicy) {
    const SavePolicyCase cases[] = {
        {SavePolicy::Always, false, false, true},
        {SavePolicy::Ask, true, true, true},
        {SavePolicy::Ask, true, false, false},
        {SavePolicy::Never, false, false, false},
    };
    for (const SavePolicyCase& c : cases) {
        SCOPED_TRACE(static_cast<int>(c.policy));
        // A new store for each case, so that written() speaks of this run alone.
        TestServices fresh;
        if (c.asked) {
            fresh.prompter.ExpectQuestion(kSaveSettingsQuestion, c.answer);
        }
        settings.RegistrySavePrompt = c.policy;
        relay.SetDevice(3, RelayDevice::Heater);
        features.Set(Feature::WDT, true);
        ASSERT_TRUE(Generate(fresh.services).written);
        EXPECT_EQ(fresh.store.written(), c.saved);
        if (c.saved) {
            EXPECT_EQ(fresh.store.ReadInt("Main Relay", "Port3", 0), ToCode(RelayDevice::Heater));
            EXPECT_EQ(fresh.store.ReadInt("Features", "WDT", -1), 1);
            // The test does not set this feature, so its stored 1 shows that the saving covers
            // more than what was changed here.
            EXPECT_EQ(fresh.store.ReadInt("Features", "SIMPLE_MENU", -1), 1);
        }
    }
}

TEST_F(ControllerSketchGenerationTest, StatusComesBeforeTheSaveQuestionAndThatBeforeTheLaunch) {
    settings.RegistrySavePrompt = SavePolicy::Ask;
    settings.LaunchArduino = LaunchPolicy::Ask;
    prompter.ExpectQuestion(kSaveSettingsQuestion, true);
    prompter.ExpectQuestion(kLaunchQuestion, true);
    ASSERT_TRUE(Generate().written);
    // No box was up when the status came, so both questions followed it; their order is checked
    // below.
    EXPECT_EQ(boxesBeforeStatus, 0u);
    ASSERT_EQ(prompter.shown().size(), 2u);
    EXPECT_EQ(prompter.shown()[0].text, kSaveSettingsQuestion);
    EXPECT_EQ(prompter.shown()[1].text, kLaunchQuestion);
    EXPECT_TRUE(store.written());
    EXPECT_EQ(launcher.starts.size(), 1u);
}

TEST_F(ControllerSketchGenerationTest, HeaderFailureIsReportedAndTheSketchStillWritten) {
    // A plain file where the header's folder belongs makes creating that folder fail, while the
    // sketch's own folder is not affected.
    WriteFile(arduino.paths.LibrariesFolder + "/Tidewarden_Features", "a file, not a folder");
    settings.RegistrySavePrompt = SavePolicy::Always;
    const GenerationResult result = Generate();
    EXPECT_EQ(result.files, std::vector<std::string>{sketchPath()});
    EXPECT_TRUE(result.written);
    ASSERT_EQ(prompter.messages().size(), 1u);
    // rfind from position 0 can match just at the start, so 0 means that the message begins with
    // this text; what follows it is left open.
    EXPECT_EQ(prompter.messages()[0].rfind(kFeaturesHeaderFailure, 0), 0u);
    EXPECT_EQ(statusTexts.size(), 1u);
    // Saving depends on the sketch having been written, not on the header.
    EXPECT_TRUE(store.written());
}

TEST_F(ControllerSketchGenerationTest, SketchFailureSkipsStatusAndSavingButStillLaunches) {
    // A folder at the sketch's own path keeps the file from taking its place there.
    fs::create_directories(sketchPath());
    settings.RegistrySavePrompt = SavePolicy::Always;
    settings.LaunchArduino = LaunchPolicy::Always;
    const GenerationResult result = Generate();
    EXPECT_EQ(result.files, std::vector<std::string>{headerPath()});
    EXPECT_FALSE(result.written);
    EXPECT_EQ(result.status, "");
    // The path is recorded although the writing failed, and the launch step uses it. This differs
    // from an unreadable secret, where lastSketch stays empty and nothing is started.
    EXPECT_EQ(lastSketch.path, sketchPath());
    ASSERT_EQ(prompter.messages().size(), 1u);
    EXPECT_EQ(prompter.messages()[0].rfind("Unable to generate file:\n\n", 0), 0u);
    EXPECT_TRUE(statusTexts.empty());
    EXPECT_FALSE(store.written());
    ASSERT_EQ(launcher.starts.size(), 1u);
    EXPECT_EQ(launcher.starts[0].arguments, std::vector<std::string>{sketchPath()});
}

TEST_F(ControllerSketchGenerationTest, LaunchStepFollowsTheLaunchPolicy) {
    settings.LaunchArduino = LaunchPolicy::Ask;
    prompter.ExpectQuestion(kLaunchQuestion, true);
    ASSERT_TRUE(Generate().written);
    ASSERT_EQ(launcher.starts.size(), 1u);
    EXPECT_EQ(launcher.starts[0].program, arduino.ideProgram);
    EXPECT_EQ(launcher.starts[0].arguments, std::vector<std::string>{sketchPath()});
    EXPECT_EQ(launcher.starts[0].workingFolder, arduino.paths.IdeFolder);

    // The launcher keeps its record between runs, so after a No the count must still be the 1 from
    // the first run.
    prompter.ExpectQuestion(kLaunchQuestion, false);
    ASSERT_TRUE(Generate().written);
    EXPECT_EQ(launcher.starts.size(), 1u);

    // Without an Arduino IDE the launch is neither offered nor made, even under Always; the sketch
    // is still written.
    arduino.ArduinoFound = false;
    settings.LaunchArduino = LaunchPolicy::Always;
    ASSERT_TRUE(Generate().written);
    EXPECT_FALSE(showLaunch);
    EXPECT_EQ(launcher.starts.size(), 1u);
}

}  // namespace
