// SPDX-License-Identifier: GPL-3.0-or-later
#include "shell/Generation.h"

#include <gtest/gtest.h>

#include "support/TestServices.h"

namespace {

// A store whose batches cannot be kept, as with a settings file that cannot be replaced.
class UnkeptStore : public MemorySettingsStore {
public:
    // Writes still reach the memory store as usual. Only the end of the batch reports failure,
    // which SaveOneValue hands back as its own result.
    bool EndBatch() override { return false; }
};

class GenerationTest : public ::testing::Test, protected TestServices {
protected:
    // A sketch that was written successfully. The test for a failed write copies it and clears the
    // flag, so both cases share the same name and path.
    WrittenFile Sketch() const {
        return {true,
                {"TW_032912_0134", ".ino", InSketchbook("TW_032912_0134/TW_032912_0134.ino")},
                {}};
    }

    // Saves the way a page does: one value in one batch.
    static bool SaveOneValue(SettingsStore& to) {
        SettingsBatch batch(to);
        batch.WriteInt("Section", "Value", 1);
        return batch.End();
    }
};

TEST_F(GenerationTest, WrittenSketchGivesStatusLaunchAndItsFile) {
    std::vector<GenerationResult> shown;
    // The callback runs inside FinishGeneration. Finding the store still unwritten at that moment
    // proves that the status comes before the save, which a check after the call could not tell.
    GenerationContext context = Context([&](const GenerationResult& result) {
        shown.push_back(result);
        EXPECT_FALSE(store.written()) << "the status shows before anything is saved";
    });
    // With Always the save needs no question, so the prompter must still be empty at the end.
    settings.RegistrySavePrompt = SavePolicy::Always;
    const GenerationResult result =
        FinishGeneration(Sketch(), context, [&] { return SaveOneValue(store); });
    EXPECT_TRUE(result.written);
    EXPECT_EQ(result.status, "Success, Generated TW_032912_0134.ino");
    EXPECT_TRUE(result.showLaunch);
    EXPECT_EQ(result.files, std::vector<std::string>{Sketch().name.path});
    ASSERT_EQ(shown.size(), 1u);
    EXPECT_EQ(shown[0].status, result.status);
    EXPECT_TRUE(store.written());
    EXPECT_TRUE(prompter.shown().empty());
}

TEST_F(GenerationTest, UnwrittenSketchShowsAndSavesNothing) {
    int shown = 0;
    GenerationContext context = Context([&](const GenerationResult&) { ++shown; });
    settings.RegistrySavePrompt = SavePolicy::Always;
    WrittenFile failed = Sketch();
    failed.written = false;
    // The save callback fails the test if it is called at all. The policy is Always, so only the
    // failed write can be what holds the save back.
    const GenerationResult result = FinishGeneration(failed, context, [&] {
        ADD_FAILURE() << "nothing is saved after a failed write";
        return true;
    });
    EXPECT_FALSE(result.written);
    EXPECT_EQ(result.status, "");
    EXPECT_FALSE(result.showLaunch);
    EXPECT_TRUE(result.files.empty());
    EXPECT_EQ(shown, 0);
}

TEST_F(GenerationTest, SaveThatIsNotKeptIsReported) {
    UnkeptStore unkept;
    settings.RegistrySavePrompt = SavePolicy::Always;
    GenerationContext context = Context();
    const GenerationResult result =
        FinishGeneration(Sketch(), context, [&] { return SaveOneValue(unkept); });
    // The sketch is already on disk when the save fails, so the result still counts as written and
    // the failure only adds a message.
    EXPECT_TRUE(result.written);
    EXPECT_EQ(prompter.messages(), std::vector<std::string>{std::string(kSettingsNotSaved)});
}

TEST_F(GenerationTest, LaunchStepFollowsThePolicyOnTheLastSketch) {
    GenerationContext context = Context();
    LaunchAfterGenerate(Sketch().name, context);
    // The policy the fixture starts with launches nothing here.
    EXPECT_TRUE(launcher.starts.empty());
    // The policy changes after the context was made, so the second call passes only if the context
    // refers to the live settings and not to a snapshot of them.
    settings.LaunchArduino = LaunchPolicy::Always;
    LaunchAfterGenerate(Sketch().name, context);
    ASSERT_EQ(launcher.starts.size(), 1u);
    EXPECT_EQ(launcher.starts[0].arguments, std::vector<std::string>{Sketch().name.path});
}

}  // namespace
