// SPDX-License-Identifier: GPL-3.0-or-later
#include <filesystem>

#include <gtest/gtest.h>

#include "credentials/CredentialKind.h"
#include "credentials/PortalCredentials.h"
#include "credentials/WifiCredentials.h"
#include "platform/JsonSettingsStore.h"
#include "platform/SodiumSecretProtector.h"
#include "support/CrlfText.h"
#include "support/ExpectedText.h"
#include "support/FeaturesHeaderText.h"
#include "support/TextEdit.h"
#include "support/TwgenHome.h"
#include "support/UserFolders.h"

namespace fs = std::filesystem;

namespace {

// Runs the built program with --generate controller in a temporary home and checks the features
// header, the sketch, the printed paths and the exit status. Tests first prepare the home with a
// saved store, secrets, an installed header or obstacles, then call Run, which puts the two fixed
// arguments in front of their own. The header and the sketch succeed or fail separately: each one
// written is listed on standard output, header first, and a failure of either makes the status 1.
// The fixed time decides the sketch's name.
class GenerateControllerTest : public ::testing::Test {
protected:
    ProgramResult Run(std::vector<std::string> arguments) {
        arguments.insert(arguments.begin(), {"--generate", "controller"});
        return home.Run(arguments);
    }

    std::string config() const { return home / ".config"; }
    std::string storePath() const { return home.StorePath(); }
    std::string headerPath() const {
        return home / "Arduino/libraries/Tidewarden_Features/Tidewarden_Features.h";
    }
    // The extension depends on the run: .pde by default and .ino with the force09x switch.
    std::string sketchPath(std::string_view extension) const {
        return home / ("Arduino/TW_032912_0134/TW_032912_0134" + std::string(extension));
    }

    // The time becomes the name of the sketch and its folder: 03/29/12 and 01:34 give
    // TW_032912_0134.
    TwgenHome home{"1332984840"};  // 03/29/2012 01:34 UTC
};

TEST_F(GenerateControllerTest, EmptySettingsWriteHeaderAndDefaultSketch) {
    const ProgramResult result = Run({});
    EXPECT_EQ(result.status, 0) << result.err;
    EXPECT_EQ(result.out, headerPath() + "\n" + sketchPath(".pde") + "\n");
    EXPECT_EQ(ReadFile(sketchPath(".pde")), Crlf(ExpectedText("controller/TW_032912_0134.pde")));
    // The shared header text carries another date, so its stamp is replaced by the time of this
    // run before comparing.
    EXPECT_EQ(ReadFile(headerPath()), Edited(FeaturesHeaderText(kDefaultFeatureDefines),
                                             {{"(01/29/2012 14:05)", "(03/29/2012 01:34)"}}));
    EXPECT_FALSE(fs::exists(storePath())) << "a headless run never creates the store";
    EXPECT_FALSE(fs::exists(config() + "/Brackwater/TWGen.key"));
}

TEST_F(GenerateControllerTest, UsesSavedRelaysCredentialsInstalledHeaderAndOptions) {
    {
        // The block ends the life of the test's own store and protector before the program opens
        // the same files.
        JsonSettingsStore store(storePath());
        SodiumSecretProtector secrets(config() + "/Brackwater/TWGen.key");
        // The kind saved for port 4 uses the delay saved next to it, which comes out as
        // DelayedOn(Port4, 12).
        store.WriteInt("Main Relay", "Port4", 346);
        store.WriteInt("Main Relay", "Delay4", 12);
        // This value gives port 6 no line: the expected text goes from Port5 straight to Port7,
        // two ports that have no saved value here.
        store.WriteInt("Main Relay", "Port6", 999);
        store.WriteInt("Main Relay", "FeedingModePorts", 0x103);  // low 8 bits: ports 1 and 2
        store.WriteInt("", "RegistrySavePrompt", 0);
        store.WriteInt("", "LaunchArduino", 0);
        // The extra parentheses keep the comma inside the braces from splitting the macro's
        // arguments.
        ASSERT_EQ((WifiCredentials{"admin", "s3cret"}.Store(store, secrets)), SecretStatus::Done);
        ASSERT_EQ((PortalCredentials{"reefer", "k3y"}.Store(store, secrets)), SecretStatus::Done);
    }
    // The features are taken from this installed header, which names only two.
    WriteFile(headerPath(), Crlf("#define wifi\n#define DateTimeSetup\n"));
    UserFolders::WriteIdeStandIn(home / "bin", home / "launched");
    const std::string storeBefore = ReadFile(storePath());

    const ProgramResult result = Run({"-force09x", "--celsius", "--pwm-slope", "--portal"});
    EXPECT_EQ(result.status, 0) << result.err;
    EXPECT_EQ(result.out, headerPath() + "\n" + sketchPath(".ino") + "\n");
    const std::string sketch = ReadFile(sketchPath(".ino"));
    // A fragment of several lines also proves that those lines follow each other directly, in this
    // order.
    for (const char* line : {
             "#define DisplayLEDPWM\n#define wifi\n#define StandardLightSetup\n*/\n",
             "    Tidewarden.SetTemperatureUnit(1);  // set to Celsius Temperature\n",
             "    WifiAuthentication(\"admin:s3cret\");\n",
             "    Tidewarden.FeedingModePorts = Port1Bit | Port2Bit;\n",
             "    Tidewarden.Relay.DelayedOn(Port4, 12);\n"
             "    Tidewarden.Wavemaker1(Port5);\n"
             "    Tidewarden.StandardHeater(Port7);\n",
             "    Tidewarden.PWM.DaylightPWMSlope();\n",
             "    Tidewarden.Portal(\"reefer\", \"k3y\");\n",
         }) {
        EXPECT_NE(sketch.find(Crlf(line)), std::string::npos) << line;
    }
    // The installed header had no such line, so the run must have added it and written the header
    // again, not just used it for the sketch.
    EXPECT_NE(ReadFile(headerPath()).find(Crlf("#define DisplayLEDPWM\n")), std::string::npos);
    EXPECT_EQ(ReadFile(storePath()), storeBefore) << "nothing is saved";
    EXPECT_FALSE(fs::exists(home / "launched")) << "the IDE is never started";
    // The password belongs in the sketch, as checked above, but must not leak into the messages.
    EXPECT_EQ(result.err.find("s3cret"), std::string::npos);
}

// A damaged key: the sketch would go out unprotected, so none is written.
TEST_F(GenerateControllerTest, SecretThatCannotBeOpenedWritesNoSketch) {
    const std::string keyPath = config() + "/Brackwater/TWGen.key";
    {
        JsonSettingsStore store(storePath());
        SodiumSecretProtector secrets(keyPath);
        ASSERT_EQ((WifiCredentials{"admin", "s3cret"}.Store(store, secrets)), SecretStatus::Done);
        ASSERT_EQ((PortalCredentials{"reefer", "k3y"}.Store(store, secrets)), SecretStatus::Done);
    }
    // With wifi on, the sketch needs the saved password, so the key has to be read.
    WriteFile(headerPath(), Crlf("#define wifi\n"));
    const std::string key = ReadFile(keyPath);
    WriteFile(keyPath, key.substr(0, key.size() / 2));

    // The portal option makes the run need the second secret as well, so both failures must be
    // reported.
    const ProgramResult result = Run({"--portal"});
    EXPECT_EQ(result.status, 1);
    EXPECT_EQ(result.out, headerPath() + "\n") << "the header holds no secret";
    EXPECT_FALSE(fs::exists(sketchPath(".pde")));
    EXPECT_NE(result.err.find(kWifiPassword.unreadable), std::string::npos) << result.err;
    EXPECT_NE(result.err.find(kPortalKey.unreadable), std::string::npos) << result.err;
    // The program must not repair or replace a damaged key, since a new one could not open the
    // values already saved.
    EXPECT_EQ(ReadFile(keyPath), key.substr(0, key.size() / 2)) << "the key file is left alone";
}

// Without the Secret Service's module the program cannot tell whether a
// Secret Service holds the key, so it opens nothing rather than fall back to
// the key file, and says the key cannot be had rather than that the value
// must be set again.
TEST_F(GenerateControllerTest, SecretServiceModuleThatCannotBeLoadedOpensNoSecret) {
    const std::string keyPath = config() + "/Brackwater/TWGen.key";
    {
        JsonSettingsStore store(storePath());
        SodiumSecretProtector secrets(keyPath);
        ASSERT_EQ((WifiCredentials{"admin", "s3cret"}.Store(store, secrets)), SecretStatus::Done);
    }
    WriteFile(headerPath(), Crlf("#define wifi\n"));
    const std::string key = ReadFile(keyPath);
    // The program without the Secret Service's module beside it.
    const std::string alone = home / "program/twgen";
    fs::create_directories(home / "program");
    fs::copy_file(TWGEN_EXECUTABLE, alone);
    // This module goes along with the program, so the Secret Service's module is the one left out.
    fs::copy_file(fs::path(TWGEN_EXECUTABLE).parent_path() / "twgen-secret-box.so",
                  home / "program/twgen-secret-box.so");

    // The copy is started directly, so its environment is spelled out here. The time must match
    // the fixture's, or sketchPath would name a file this run would never write and its absence
    // would prove nothing.
    const ProgramResult result = RunProgram(alone, {"--generate", "controller"},
                                            {{"HOME", home.path()},
                                             {"XDG_CONFIG_HOME", config()},
                                             {"SOURCE_DATE_EPOCH", "1332984840"},
                                             {"DBUS_SESSION_BUS_ADDRESS", ""},
                                             {"LD_LIBRARY_PATH", ""}});
    EXPECT_EQ(result.status, 1);
    EXPECT_FALSE(fs::exists(sketchPath(".pde")));
    EXPECT_NE(result.err.find("The desktop keyring is locked or did not answer, so the saved Wifi "
                              "password could not be read. Unlock the keyring and try again."),
              std::string::npos)
        << result.err;
    // That message would send the user to set the password again, although the saved value and its
    // key are intact.
    EXPECT_EQ(result.err.find(kWifiPassword.unreadable), std::string::npos) << result.err;
    EXPECT_EQ(ReadFile(keyPath), key) << "the key file is left alone";
}

TEST_F(GenerateControllerTest, PortalNeedsTheWifiFeature) {
    {
        JsonSettingsStore store(storePath());
        store.WriteString("Portal", "username", "reefer");
    }
    // Wifi is on by default, so an installed header without it is needed to turn it off.
    WriteFile(headerPath(), Crlf("#define DateTimeSetup\n"));
    const ProgramResult result = Run({"--portal"});
    // The portal option without wifi is no error: the sketch is written without the portal line.
    EXPECT_EQ(result.status, 0) << result.err;
    EXPECT_EQ(ReadFile(sketchPath(".pde")).find("Portal("), std::string::npos);
}

// A partial failure is a failure: the sketch is written and listed, the
// header's error reported, and the run exits with 1.
TEST_F(GenerateControllerTest, HeaderThatCannotBeWrittenFailsTheRunThoughTheSketchIsWritten) {
    WriteFile(home / "Arduino/libraries/Tidewarden_Features", "a file where the folder belongs");
    const ProgramResult result = Run({});
    EXPECT_EQ(result.status, 1);
    EXPECT_EQ(result.out, sketchPath(".pde") + "\n");
    // The sketch is the same as in a run where nothing fails.
    EXPECT_EQ(ReadFile(sketchPath(".pde")), Crlf(ExpectedText("controller/TW_032912_0134.pde")));
    EXPECT_EQ(result.err, "twgen: Unable to generate Tidewarden_Features.h: Cannot create " +
                              headerPath() + ": Not a directory.\n");
}

TEST_F(GenerateControllerTest, SketchThatCannotBeWrittenExitsWithOne) {
    // A folder at the sketch's own path makes its parent exist too, so writing the file itself is
    // the step that fails.
    fs::create_directories(sketchPath(".pde"));
    const ProgramResult result = Run({});
    EXPECT_EQ(result.status, 1);
    // The header was written and is still listed, although the run fails.
    EXPECT_EQ(result.out, headerPath() + "\n");
    EXPECT_NE(result.err.find("Unable to generate file:"), std::string::npos);
}

}  // namespace
