#include <filesystem>

#include <gtest/gtest.h>

#include "features/FeatureSet.h"
#include "features/FeaturesHeader.h"
#include "support/FixedClock.h"
#include "support/RunProgram.h"
#include "support/ScriptedPrompter.h"
#include "support/TempDir.h"

namespace fs = std::filesystem;

namespace {

class GenerateFeatures : public ::testing::Test {
protected:
    ProgramResult Run() {
        return RunProgram(TWGEN_EXECUTABLE, {"--generate", "features"},
                          {{"HOME", home.path()},
                           {"XDG_CONFIG_HOME", home / ".config"},
                           {"SOURCE_DATE_EPOCH", "1327845900"}});  // 01/29/2012 14:05 UTC
    }

    std::string Libraries() const { return home / "Arduino/libraries"; }
    std::string Installed() const { return FeaturesHeaderPath(Libraries()); }

    // The header the Features tab's Save writes for the set at the run's time.
    std::string Expected(FeatureSet features) {
        TempDir folder;
        FixedClock clock(2012, 1, 29, 14, 5);
        ScriptedPrompter prompter;
        if (!features.unrecognizedDefines().empty()) {
            prompter.ExpectQuestion(KeepUnrecognizedQuestion(features.unrecognizedDefines()), true);
        }
        EXPECT_TRUE(WriteFeaturesHeader(features, folder.path(), clock, prompter));
        return ReadFile(FeaturesHeaderPath(folder.path()));
    }

    TempDir home;
};

TEST_F(GenerateFeatures, WritesTheDefaultsWhenNoHeaderIsInstalled) {
    const ProgramResult result = Run();
    EXPECT_EQ(result.status, 0) << result.err;
    EXPECT_EQ(result.out, Installed() + "\n");
    EXPECT_EQ(ReadFile(Installed()), Expected(FeatureSet{}));
    EXPECT_FALSE(fs::exists(home / ".config/Brackwater/TWGen.json"));
}

TEST_F(GenerateFeatures, RewritesTheInstalledHeaderWithoutRelayFeaturesUnderAMenu) {
    WriteFile(Installed(),
              "#define SIMPLE_MENU\n#define ATOSetup\n#define WavemakerSetup\n#define RelayExp\n"
              "#define InstalledRelayExpansionModules 2\n#define WDT_FORCE\n");
    const ProgramResult result = Run();
    EXPECT_EQ(result.status, 0) << result.err;
    EXPECT_EQ(result.out, Installed() + "\n");
    FeatureSet expected;
    expected.ClearForImport();
    expected.Set(Feature::SIMPLE_MENU, true);
    expected.SetExpansionRelayCount(2);
    expected.ApplyDefine("WDT_FORCE", "");
    EXPECT_EQ(ReadFile(Installed()), Expected(expected));
    EXPECT_NE(result.err.find("Do you want to keep them in your Features file?"),
              std::string::npos);

    // Without a menu option the relay features stay.
    WriteFile(Installed(), "#define ATOSetup\n");
    EXPECT_EQ(Run().status, 0);
    expected.ClearForImport();
    expected.ClearUnrecognizedDefines();
    expected.Set(Feature::ATOSetup, true);
    EXPECT_EQ(ReadFile(Installed()), Expected(expected));
}

TEST_F(GenerateFeatures, FailureIsReportedWithExitOne) {
    WriteFile(Libraries() + "/Tidewarden_Features", "a file where the folder belongs");
    const ProgramResult result = Run();
    EXPECT_EQ(result.status, 1);
    EXPECT_EQ(result.out, "");
    EXPECT_NE(result.err.find("Unable to generate Tidewarden_Features.h:\n\n"), std::string::npos)
        << result.err;
}

}  // namespace
