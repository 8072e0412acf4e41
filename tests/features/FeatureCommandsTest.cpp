// SPDX-License-Identifier: GPL-3.0-or-later
#include "features/FeatureCommands.h"

#include <gtest/gtest.h>

#include "features/FeatureSet.h"
#include "features/FeaturesHeader.h"
#include "support/CrlfText.h"
#include "support/FeaturesHeaderText.h"
#include "support/TestServices.h"

namespace {

// The commands on the test services at 01/29/2012 14:05, with files in its root folder.
class FeatureCommands : public ::testing::Test, protected TestServices {
protected:
    FeatureCommands() : TestServices(FixedClock(2012, 1, 29, 14, 5)) {}

    // Imports the file; records the number of modules the page was shown.
    ImportOutcome Import(std::optional<std::string> path) {
        // The answer has to be queued first, because ImportFeaturesFile asks for the file itself.
        // An empty optional stands for a cancelled dialog.
        prompter.ExpectFileChoice(std::move(path));
        return ImportFeaturesFile(features, prompter, [this] {
            shownModules = features.expansionRelayCount();
            // True only if no message was up when the page was refreshed, which pins the order:
            // page first, then the report.
            shownBeforeMessage = prompter.shown().empty();
        });
    }

    FeatureSet features;
    // A module count is never negative, so -1 left here means that the callback did not run.
    int shownModules = -1;
    bool shownBeforeMessage = false;
};

TEST_F(FeatureCommands, ImportReadsTheChosenHeaderAndReports) {
    // One catalogue feature, one count and one define the catalogue does not know, so each kind of
    // line is covered.
    WriteFile(
        root / "mine.h",
        Crlf("#define RelayExp\n#define InstalledRelayExpansionModules 5\n#define WDT_FORCE\n"));
    EXPECT_EQ(Import(root / "mine.h"), ImportOutcome::Imported);
    ASSERT_EQ(prompter.fileRequests().size(), 1u);
    const FileOpenRequest& request = prompter.fileRequests()[0];
    EXPECT_EQ(request.title, "Select Features file to import");
    EXPECT_EQ(request.filterName, "Feature Files");
    EXPECT_EQ(request.pattern, "*.h");
    EXPECT_EQ(request.initialName, "Tidewarden_Features");
    EXPECT_EQ(shownModules, 5);
    EXPECT_TRUE(shownBeforeMessage);
    EXPECT_EQ(prompter.messages(), std::vector<std::string>{"Successfully imported features"});
    EXPECT_EQ(prompter.shown()[0].icon, MessageIcon::Information);
    EXPECT_TRUE(features.IsOn(Feature::RelayExp));
    EXPECT_FALSE(features.IsOn(Feature::wifi));

    // The import keeps the unknown define in the set, so it can still be listed afterwards.
    ShowUnknownFeatures(features, prompter);
    EXPECT_EQ(prompter.messages().back(),
              "Additional unrecognized features found:\n\n" + Crlf("#define WDT_FORCE\n"));
}

TEST_F(FeatureCommands, FailedImportLeavesTheSetAndSaysSo) {
    WriteFile(root / "empty.h", "");
    // A file without any content counts as a failure, just like one that cannot be found.
    for (const std::string& path : {root / "empty.h", root / "missing.h"}) {
        EXPECT_EQ(Import(path), ImportOutcome::Failed);
        EXPECT_EQ(prompter.messages().back(), "Failed to import features");
        EXPECT_EQ(shownModules, 0);  // the page is shown the set all the same
    }
    // An import starts from a cleared set, so a failed one must not leave that cleared state
    // behind: the defaults are still all there.
    EXPECT_EQ(features.BuildDefineList(), Crlf(kDefaultFeatureDefines));
}

TEST_F(FeatureCommands, CancelledImportDoesNothing) {
    EXPECT_EQ(Import(std::nullopt), ImportOutcome::Cancelled);
    EXPECT_TRUE(prompter.shown().empty());
    // Unlike a failed import, which still refreshes the page and gives 0, a cancelled one does not
    // call back at all.
    EXPECT_EQ(shownModules, -1);
}

TEST_F(FeatureCommands, NoToTheKeepQuestionLeavesNoUnknownFeatures) {
    ShowUnknownFeatures(features, prompter);
    // A name outside the catalogue is carried along in the set, and that is what makes
    // SaveFeatures ask whether to keep it.
    features.ApplyDefine("__PLUS_SPECIAL_WIFI__", "");
    prompter.ExpectQuestion(KeepUnrecognizedQuestion(Crlf("#define __PLUS_SPECIAL_WIFI__\n")),
                            false);
    ASSERT_TRUE(SaveFeatures(features, root.path(), clock, prompter, files).written);
    // Answering No keeps the define out of the header and also drops it from the set, as the
    // second "No unknown Features." shows.
    EXPECT_EQ(ReadFile(FeaturesHeaderPath(root.path())).find("PLUS"), std::string::npos);
    ShowUnknownFeatures(features, prompter);
    EXPECT_EQ(prompter.messages(),
              (std::vector<std::string>{"No unknown Features.", "No unknown Features."}));
}

TEST_F(FeatureCommands, SaveDropsRelayFeaturesOnlyWithAMenuOption) {
    struct Case {
        bool simpleMenu;
        bool customMenu;
        bool keepsRelayFeatures;
    };
    for (const Case& c :
         {Case{true, false, false}, Case{false, true, false}, Case{false, false, true}}) {
        // Both menu flags are set in every round, because SIMPLE_MENU is on by default and the set
        // is shared by the three rounds.
        features.Set(Feature::SIMPLE_MENU, c.simpleMenu);
        features.Set(Feature::CUSTOM_MENU, c.customMenu);
        for (const Feature derived : kRelayDerivedFeatures) {
            // Turned on again each time, since the save of an earlier round may have cleared them.
            features.Set(derived, true);
        }
        ASSERT_TRUE(SaveFeatures(features, root.path(), clock, prompter, files).written);
        const std::string header = ReadFile(FeaturesHeaderPath(root.path()));
        for (const Feature derived : kRelayDerivedFeatures) {
            // Saving changes the set in memory too, not just the header, so the two stay in step.
            EXPECT_EQ(features.IsOn(derived), c.keepsRelayFeatures);
            // The search covers the text on both sides of the name, so that "#define
            // SingleATOSetup" is not mistaken for ATOSetup.
            const std::string line = Crlf(
                "#define " + std::string(FeatureSet::DefineName(FeatureNumber(derived))) + "\n");
            EXPECT_EQ(header.find(line) != std::string::npos, c.keepsRelayFeatures) << line;
        }
    }
}

TEST_F(FeatureCommands, InstalledHeaderOrTheDefaults) {
    // Cleared first, so that the defaults seen below can only come from the read. False says that
    // no header was there, but the set is usable all the same.
    features.ClearForImport();
    EXPECT_FALSE(ReadInstalledFeatures(features, root.path()));
    EXPECT_EQ(features.BuildDefineList(), Crlf(kDefaultFeatureDefines));

    WriteFile(FeaturesHeaderPath(root.path()), "#define CUSTOM_MENU\n");
    EXPECT_TRUE(ReadInstalledFeatures(features, root.path()));
    // The header replaces the set: SIMPLE_MENU, on until now, is gone. The entry count is 1
    // because the header names none and an import starts from 1, not from the default 6.
    EXPECT_EQ(features.BuildDefineList(),
              Crlf("#define CUSTOM_MENU\n#define CUSTOM_MENU_ENTRIES 1\n"));
}

}  // namespace
