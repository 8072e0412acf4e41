// SPDX-License-Identifier: GPL-3.0-or-later
#include <sys/stat.h>

#include <filesystem>
#include <functional>

#include <gtest/gtest.h>

#include "support/TwgenHome.h"

namespace fs = std::filesystem;

namespace {

// A headless run over a settings file it cannot read: the run goes on with
// empty values, says so once, and leaves the file and its folder as they were.
TEST(UnreadableStore, HeadlessRunLeavesTheSettingsFileAsItIs) {
    // Each case puts something at the path of the settings file that cannot be read as settings;
    // the home is passed in because the path depends on it.
    const struct {
        const char* name;
        std::function<void(const TwgenHome&)> make;
    } kCases[] = {
        {"empty", [](const TwgenHome& home) { WriteFile(home.StorePath(), ""); }},
        {"unparsable", [](const TwgenHome& home) { WriteFile(home.StorePath(), "{\"\": 1"); }},
        {"too deep",
         [](const TwgenHome& home) {
             // The brackets are balanced, so the text is well-formed and only its depth of 100,000
             // stands in the way. A parser that recurses once per level could run out of stack
             // here.
             WriteFile(home.StorePath(), std::string(100'000, '[') + std::string(100'000, ']'));
         }},
        {"link to a bad file",
         [](const TwgenHome& home) {
             WriteFile(home / "notes.txt", "not settings");
             fs::create_directories(fs::path(home.StorePath()).parent_path());
             // A replacement of the file by renaming would put a plain file where the link is.
             fs::create_symlink(home / "notes.txt", home.StorePath());
         }},
        {"fifo",
         [](const TwgenHome& home) {
             fs::create_directories(fs::path(home.StorePath()).parent_path());
             // Opening a FIFO for reading normally blocks until a writer comes, and none does
             // here; the run must end all the same. A failed ASSERT leaves only this lambda.
             ASSERT_EQ(::mkfifo(home.StorePath().c_str(), 0600), 0);
         }},
    };
    for (const auto& c : kCases) {
        SCOPED_TRACE(c.name);
        const TwgenHome home("1327845900");
        c.make(home);
        const std::string folder = fs::path(home.StorePath()).parent_path();
        // Taken after the case has made its file, so the bad file itself is part of what must
        // stay.
        const auto before = FolderContents(folder);

        const ProgramResult result = home.Run({"--generate", "features"});
        EXPECT_EQ(result.status, 0) << result.err;
        EXPECT_EQ(result.out,
                  home / "Arduino/libraries/Tidewarden_Features/Tidewarden_Features.h\n");
        const std::string note = "The settings file " + home.StorePath() +
                                 " cannot be read; it is ignored for this run.";
        EXPECT_NE(result.err.find(note), std::string::npos) << result.err;
        // The first and the last occurrence are at the same place only if the note appears once.
        EXPECT_EQ(result.err.find(note), result.err.rfind(note)) << "said once";
        EXPECT_EQ(FolderContents(folder), before) << "nothing created, moved or changed";
    }
}

}  // namespace
