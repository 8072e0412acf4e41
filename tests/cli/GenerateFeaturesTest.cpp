// SPDX-License-Identifier: GPL-3.0-or-later
#include <filesystem>

#include <gtest/gtest.h>

#include "features/FeaturesHeader.h"
#include "support/FeaturesHeaderText.h"
#include "support/TwgenHome.h"

namespace fs = std::filesystem;

namespace {

// Runs twgen --generate features and compares the header it installs with the expected text as a
// whole. With no header installed the defaults are written; otherwise the defines in the installed
// header are read back and written again in the program's own order. Under SIMPLE_MENU some relay
// defines are left out on the way.
class GenerateFeatures : public ::testing::Test {
protected:
    ProgramResult Run() { return home.Run({"--generate", "features"}); }

    std::string Libraries() const { return home / "Arduino/libraries"; }
    std::string Installed() const { return FeaturesHeaderPath(Libraries()); }

    // FeaturesHeaderText carries this same time, so its text can be compared without edits.
    TwgenHome home{"1327845900"};  // 01/29/2012 14:05 UTC
};

TEST_F(GenerateFeatures, WritesTheDefaultsWhenNoHeaderIsInstalled) {
    const ProgramResult result = Run();
    EXPECT_EQ(result.status, 0) << result.err;
    EXPECT_EQ(result.out, Installed() + "\n");
    EXPECT_EQ(ReadFile(Installed()), FeaturesHeaderText(kDefaultFeatureDefines));
    EXPECT_FALSE(fs::exists(home / ".config/Brackwater/TWGen.json"));
}

TEST_F(GenerateFeatures, RewritesTheInstalledHeaderWithoutRelayFeaturesUnderAMenu) {
    // ATOSetup and WavemakerSetup are dropped because of SIMPLE_MENU; the other defines stay, in a
    // new order.
    WriteFile(Installed(),
              "#define SIMPLE_MENU\n#define ATOSetup\n#define WavemakerSetup\n#define RelayExp\n"
              "#define InstalledRelayExpansionModules 2\n#define WDT_FORCE\n");
    const ProgramResult result = Run();
    EXPECT_EQ(result.status, 0) << result.err;
    EXPECT_EQ(result.out, Installed() + "\n");
    EXPECT_EQ(ReadFile(Installed()),
              FeaturesHeaderText("#define RelayExp\n#define InstalledRelayExpansionModules 2\n"
                                 "#define SIMPLE_MENU\n#define WDT_FORCE\n"));
    // The question goes to standard error, and the run finishes without an answer to it.
    EXPECT_NE(result.err.find("Do you want to keep them in your Features file?"),
              std::string::npos);

    // Without a menu option the relay features stay.
    WriteFile(Installed(), "#define ATOSetup\n");
    EXPECT_EQ(Run().status, 0);
    EXPECT_EQ(ReadFile(Installed()), FeaturesHeaderText("#define ATOSetup\n"));
}

TEST_F(GenerateFeatures, FailureIsReportedWithExitOne) {
    // A plain file in the folder's place makes creating the header fail whatever rights the user
    // running the test has.
    WriteFile(Libraries() + "/Tidewarden_Features", "a file where the folder belongs");
    const ProgramResult result = Run();
    EXPECT_EQ(result.status, 1);
    EXPECT_EQ(result.out, "");
    EXPECT_EQ(result.err, "twgen: Unable to generate Tidewarden_Features.h: Cannot create " +
                              Installed() + ": Not a directory.\n");
}

}  // namespace
