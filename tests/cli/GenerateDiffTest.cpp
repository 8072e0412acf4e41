// SPDX-License-Identifier: GPL-3.0-or-later
#include <filesystem>

#include <gtest/gtest.h>

#include "credentials/WifiCredentials.h"
#include "platform/JsonSettingsStore.h"
#include "platform/SodiumSecretProtector.h"
#include "support/FeaturesHeaderText.h"
#include "support/TextEdit.h"
#include "support/TwgenHome.h"

namespace fs = std::filesystem;

namespace {

// Runs twgen --generate KIND --diff in a home folder made for the test and compares the printed
// unified diff, the messages and the exit status with fixed text. Where a test needs it, the home
// first gets an earlier sketch, a saved setting or a folder in the header's place. The diff sets
// what is on disk against what a generate would write at the home's fixed time. The first two
// tests also look at the disk afterwards, since --diff must leave it as it was.
class GenerateDiffTest : public ::testing::Test {
protected:
    ProgramResult Diff(const std::string& kind) { return home.Run({"--generate", kind, "--diff"}); }

    std::string headerPath() const {
        return home / "Arduino/libraries/Tidewarden_Features/Tidewarden_Features.h";
    }
    // Folder and file share the name: TW_032812_2210 gives
    // Arduino/TW_032812_2210/TW_032812_2210.pde under the home.
    std::string sketchPath(const std::string& name, std::string_view extension = ".pde") const {
        return home / ("Arduino/" + name + "/" + name + std::string(extension));
    }
    // The sketch a full Generate writes now, kept under an earlier name.
    void KeepGeneratedSketchAs(const std::string& name) {
        ASSERT_EQ(home.Run({"--generate", "controller"}).status, 0);
        // rename does not create the target's folder, so it has to be there first.
        fs::create_directories(home / ("Arduino/" + name));
        fs::rename(sketchPath("TW_032912_0134"), sketchPath(name));
        // The rename took the sketch out of this folder. remove deletes a folder just when it is
        // empty, so it throws if the generate left anything else there.
        fs::remove(home / "Arduino/TW_032912_0134");
    }

    TwgenHome home{"1332984840"};  // 03/29/2012 01:34 UTC
};

TEST_F(GenerateDiffTest, ChangedPortIsTheOneDifferenceFromTheNewestSketch) {
    // The old sketch has to be made before the store changes, so that it still holds
    // StandardLights(Port2).
    KeepGeneratedSketchAs("TW_032812_2210");
    {
        JsonSettingsStore store(home.StorePath());
        store.WriteInt("Main Relay", "Port2", 337);  // Heater
    }
    // Both records are taken after the set-up and before the diff, so a file that --diff adds or a
    // setting it saves shows up in the last two checks.
    const std::string storeBefore = ReadFile(home.StorePath());
    const auto before = FolderTree(home.path());

    const ProgramResult result = Diff("controller");
    EXPECT_EQ(result.status, 0) << result.err;
    // The header is written as it is installed, so it shows no difference.
    EXPECT_EQ(result.out, "--- " + sketchPath("TW_032812_2210") + "\n" + "+++ " +
                              sketchPath("TW_032912_0134") + "\n" +
                              "@@ -56,7 +56,7 @@\n"
                              " {\n"
                              "     // Specific functions that use Internal Memory values\n"
                              "     Tidewarden.StandardATO(Port1);\n"
                              "-    Tidewarden.StandardLights(Port2);\n"
                              "+    Tidewarden.StandardHeater(Port2);\n"
                              "     Tidewarden.MHLights(Port3);\n"
                              "     Tidewarden.StandardFan(Port4);\n"
                              "     Tidewarden.Wavemaker1(Port5);\n");
    EXPECT_EQ(result.err, "");
    EXPECT_EQ(FolderTree(home.path()), before);
    EXPECT_EQ(ReadFile(home.StorePath()), storeBefore);
}

TEST_F(GenerateDiffTest, NewFilesAreComparedWithDevNull) {
    const ProgramResult result = Diff("features");
    EXPECT_EQ(result.status, 0) << result.err;
    std::string added;
    std::size_t count = 0;
    // The shared header text carries another time, which is swapped for the one this home runs at.
    const std::string header = Edited(FeaturesHeaderText(kDefaultFeatureDefines),
                                      {{"(01/29/2012 14:05)", "(03/29/2012 01:34)"}});
    // Splits at CRLF and drops both characters, as the diff ends its lines in a bare newline. For
    // two lines of two letters, at goes 0, 4, 8 and count ends at 2. The text has to end in CRLF
    // for the last step to land on its size.
    for (std::size_t at = 0; at < header.size();) {
        const std::size_t end = header.find("\r\n", at);
        added += "+" + header.substr(at, end - at) + "\n";
        at = end + 2;
        ++count;
    }
    EXPECT_EQ(result.out, "--- /dev/null\n+++ " + headerPath() + "\n@@ -0,0 +1," +
                              std::to_string(count) + " @@\n" + added);
    EXPECT_FALSE(fs::exists(headerPath()));
    EXPECT_FALSE(fs::exists(home.StorePath()));
}

TEST_F(GenerateDiffTest, StoredSecretsNeverShow) {
    {
        JsonSettingsStore store(home.StorePath());
        SodiumSecretProtector secrets(home / ".config/Brackwater/TWGen.key");
        // The extra parentheses keep the comma inside the braces from splitting the macro's
        // arguments.
        ASSERT_EQ((WifiCredentials{"admin", "s3cret"}.Store(store, secrets)), SecretStatus::Done);
    }
    const ProgramResult result = Diff("controller");
    EXPECT_EQ(result.status, 0) << result.err;
    // No sketch exists yet, so this line shows up as an added one, with the name readable and the
    // password masked.
    EXPECT_NE(result.out.find("+    WifiAuthentication(\"admin:********\");\n"), std::string::npos);
    EXPECT_EQ(result.out.find("s3cret"), std::string::npos);
    EXPECT_EQ(result.err.find("s3cret"), std::string::npos);
}

TEST_F(GenerateDiffTest, AFileOnDiskThatCannotBeReadIsNamed) {
    fs::create_directories(headerPath());  // a folder where the header should be
    const std::string problem =
        "twgen: Unable to read file: Cannot read " + headerPath() + ": it is not a file.\n";

    // The header is all there is to compare for this kind, so failing to read it leaves no diff
    // and ends with 1.
    const ProgramResult features = Diff("features");
    EXPECT_EQ(features.status, 1);
    EXPECT_EQ(features.out, "");
    EXPECT_EQ(features.err, problem);

    // For the controller the sketch is the main file; its difference still shows.
    const ProgramResult controller = Diff("controller");
    EXPECT_EQ(controller.status, 0) << controller.err;
    EXPECT_EQ(controller.err, problem);
    // rfind with position 0 can match just at the start, so a result of 0 means the output begins
    // with this text.
    EXPECT_EQ(controller.out.rfind("--- /dev/null\n+++ " + sketchPath("TW_032912_0134") + "\n", 0),
              0u);
}

TEST_F(GenerateDiffTest, StandardRangeFailureBuildsNothing) {
    {
        JsonSettingsStore store(home.StorePath());
        store.WriteInt("Standard Libraries", "Feeding", 4000);
    }
    // The saved 4000 is over the limit of 3600 and stops the run before a line of diff is printed.
    const ProgramResult result = Diff("standard");
    EXPECT_EQ(result.status, 1);
    EXPECT_EQ(result.out, "");
    EXPECT_EQ(result.err, "twgen: Please enter an integer between 0 and 3600.\n");
}

TEST_F(GenerateDiffTest, DiffNeedsAGenerate) {
    const ProgramResult result = home.Run({"--diff"});
    // A wrong command line ends with 2, where a run that fails ends with 1.
    EXPECT_EQ(result.status, 2);
    EXPECT_EQ(result.err, "twgen: --diff needs --generate KIND\nTry 'twgen --help'.\n");
}

}  // namespace
