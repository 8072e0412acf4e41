// SPDX-License-Identifier: GPL-3.0-or-later
#include "program/SettingsExchange.h"

#include <gtest/gtest.h>

#include <filesystem>

#include "adapters/JsonSettingsExportCodec.h"
#include "features/FeatureCommands.h"
#include "features/FeatureSet.h"
#include "support/FeaturesHeaderText.h"
#include "support/FixedClock.h"
#include "support/MemorySettingsStore.h"
#include "support/RecordingFileReplacer.h"
#include "support/ScriptedPrompter.h"
#include "support/TempDir.h"

namespace {

// Runs settings exports and imports against a real temporary folder, with the store, the clock and
// the user's answers replaced by test doubles. Export fills a separate store and writes it to a
// file; Import reads such a file, compares it with the fixture's store, asks or tells through the
// prompter, and writes the changes. When features change, the features header under the libraries
// folder is rewritten too. A question must be announced with ExpectQuestion before the import that
// asks it, and the prompter's messages and lists pile up over a test.
class SettingsExchangeTest : public ::testing::Test {
protected:
    SettingsImportOutcome Import(const std::string& path,
                                 SettingsImportMode mode = SettingsImportMode::Ask) {
        // The step that saves the features header is passed in as a callback, bound to the
        // fixture's objects. Its failure comes back to the caller as HeaderNotWritten, after the
        // settings themselves have been stored.
        return ImportSettingsFile(path, store, codec, prompter, mode, [this] {
            return SaveImportedFeatures(features, store, libraries, clock, prompter, files);
        });
    }

    std::string Export(const std::vector<std::pair<std::string, int>>& relay,
                       const std::vector<std::pair<std::string, int>>& featureValues = {}) {
        // The values go into a store of their own, so the fixture's store stays unwritten and a
        // test can still check written() after an export.
        MemorySettingsStore other;
        for (const auto& [name, value] : relay) {
            other.WriteInt("Main Relay", name, value);
        }
        for (const auto& [name, value] : featureValues) {
            other.WriteInt("Features", name, value);
        }
        // The name is fixed, so a second export within a test replaces the first.
        const std::string path = folder / "export.json";
        // A fatal assertion cannot be used in a function that returns a value, so a failed export
        // is recorded here and the test goes on.
        EXPECT_TRUE(ExportSettingsFile(path, other, files, codec, prompter));
        return path;
    }

    std::string Header() const {
        return ReadFile(libraries + "/Tidewarden_Features/Tidewarden_Features.h");
    }

    TempDir folder;
    MemorySettingsStore store;
    RecordingFileReplacer files;
    ScriptedPrompter prompter;
    JsonSettingsExportCodec codec;
    FeatureSet features;
    // FeaturesHeaderText carries the stamp "(01/29/2012 14:05)", so the clock must stand at that
    // minute for a generated header to equal it.
    FixedClock clock{2012, 1, 29, 14, 5};
    // This initializer reads folder, which must therefore be declared before it. Only the path is
    // formed here; the folder does not exist until a test creates it.
    std::string libraries = folder / "libraries";
};

TEST_F(SettingsExchangeTest, AsksWithTheChangesThenWritesThem) {
    // Port2 is saved with another value and Port3 not at all, which gives one line of each sort:
    // "Standard Lights → Heater" for 336 → 337, and "(none) → Metal Halides" for a value that is
    // new.
    store.WriteInt("Main Relay", "Port2", 336);
    const std::string path = Export({{"Port2", 337}, {"Port3", 335}});
    prompter.ExpectQuestion("Import these settings from " + path +
                                "?\n\nMain Relay / Port 2: Standard Lights → Heater\n"
                                "Main Relay / Port 3: (none) → Metal Halides",
                            true);
    EXPECT_EQ(Import(path), SettingsImportOutcome::Imported);
    EXPECT_EQ(store.ReadInt("Main Relay", "Port2", 0), 337);
    EXPECT_EQ(store.ReadInt("Main Relay", "Port3", 0), 335);
    EXPECT_TRUE(prompter.messages().empty());
    // The table shows each change beside it as the file holds it.
    ASSERT_EQ(prompter.lists().size(), 1u);
    const ListQuestion& list = prompter.lists()[0];
    EXPECT_EQ(list.lead, "Import these settings from " + path + "?");
    ASSERT_EQ(list.rows.size(), 2u);
    EXPECT_EQ(list.rows[0].text, "Main Relay / Port 2: Standard Lights → Heater");
    EXPECT_EQ(list.rows[0].stored, "Main Relay / Port2: 336 → 337");
    EXPECT_EQ(list.rows[1].stored, "Main Relay / Port3: (none) → 335");
    EXPECT_EQ(list.closing, "");
    EXPECT_FALSE(std::filesystem::exists(libraries)) << "no features, no header";

    // The first import made the store equal to the file, so this one finds no difference: it asks
    // nothing and only leaves a message.
    EXPECT_EQ(Import(path), SettingsImportOutcome::Unchanged);
    EXPECT_EQ(prompter.messages(),
              std::vector<std::string>{"The settings in " + path +
                                       " are those saved already; nothing was changed."});
}

TEST_F(SettingsExchangeTest, NoLeavesTheStoreAsItWas) {
    const std::string path = Export({{"Port2", 337}});
    prompter.ExpectQuestion(
        "Import these settings from " + path + "?\n\nMain Relay / Port 2: (none) → Heater", false);
    EXPECT_EQ(Import(path), SettingsImportOutcome::Declined);
    // Import asks before it writes, so a No has nothing to undo.
    EXPECT_FALSE(store.written());
}

// The installed header wins over the stored features at a start, so an
// import that changes features says so and writes them into the header, as
// the Features tab's Save does; its failure is told and the settings stay.
TEST_F(SettingsExchangeTest, AnImportThatChangesFeaturesRewritesTheHeader) {
    std::filesystem::create_directory(libraries);
    // The store says off and the export says on, so the import holds a feature change, and the
    // question must end with the notice about the header.
    store.WriteInt("Features", "WDT", 0);
    const std::string path = Export({{"Port2", 337}}, {{"WDT", 1}});
    const std::string changes =
        "Features / Watchdog Timer: off → on\nMain Relay / Port 2: (none) → Heater";
    prompter.ExpectQuestion("Import these settings from " + path + "?\n\n" + changes + "\n\n" +
                                std::string(kFeaturesHeaderToBeRewritten),
                            false);
    EXPECT_EQ(Import(path), SettingsImportOutcome::Declined);
    EXPECT_EQ(prompter.lists().at(0).closing, kFeaturesHeaderToBeRewritten);
    EXPECT_FALSE(std::filesystem::exists(libraries + "/Tidewarden_Features"));

    prompter.ExpectQuestion("Import these settings from " + path + "?\n\n" + changes + "\n\n" +
                                std::string(kFeaturesHeaderToBeRewritten),
                            true);
    EXPECT_EQ(Import(path), SettingsImportOutcome::Imported);
    // WDT is the only feature with a saved value; the other seven lines are features that are on
    // without one.
    EXPECT_EQ(Header(), FeaturesHeaderText("#define DisplayImages\n"
                                           "#define DateTimeSetup\n"
                                           "#define VersionMenu\n"
                                           "#define DirectTempSensor\n"
                                           "#define DisplayLEDPWM\n"
                                           "#define wifi\n"
                                           "#define WDT\n"
                                           "#define SIMPLE_MENU\n"));
    // The feature set in memory has to follow the import as well, or it would disagree with the
    // store and the header.
    EXPECT_TRUE(features.IsOn(Feature::WDT));
    EXPECT_TRUE(prompter.messages().empty());

    // Told: the account says it; a header that cannot be written is told
    // with the Save's message, and the settings are kept.
    store.WriteInt("Features", "WDT", 0);
    std::filesystem::remove_all(libraries);
    // With a plain file at this path no folder can be made beneath it, so writing the header is
    // bound to fail.
    WriteFile(libraries, "a file where the folder should be");
    EXPECT_EQ(Import(path, SettingsImportMode::Tell), SettingsImportOutcome::HeaderNotWritten);
    ASSERT_EQ(prompter.messages().size(), 2u);
    // Port 2 was already saved by the import before, so the watchdog is the only change left to
    // tell. The account comes first and the header's failure second.
    EXPECT_EQ(prompter.messages()[0], "Imported from " + path + ":\n\n" +
                                          "Features / Watchdog Timer: off → on\n\n" +
                                          std::string(kFeaturesHeaderRewritten));
    EXPECT_TRUE(prompter.messages()[1].starts_with("Unable to generate Tidewarden_Features.h:\n\n"))
        << prompter.messages()[1];
    EXPECT_EQ(store.ReadInt("Features", "WDT", 0), 1);
}

TEST_F(SettingsExchangeTest, ALongListIsCutInTheQuestionAndToldWhole) {
    MemorySettingsStore other;
    std::vector<std::string> lines;
    for (int i = 0; i < 25; ++i) {
        // The zero in front of one-digit numbers makes the order by name the same as the order by
        // number: v00 to v24.
        const std::string name = (i < 10 ? "v0" : "v") + std::to_string(i);
        other.WriteInt("Future", name, i);
        lines.push_back("Future / " + name + ": (none) → " + std::to_string(i));
    }
    const std::string path = folder / "export.json";
    ASSERT_TRUE(ExportSettingsFile(path, other, files, codec, prompter));
    std::string listed;
    std::string all;
    for (std::size_t i = 0; i < lines.size(); ++i) {
        (i < 20 ? listed : all) += (i > 0 ? "\n" : "") + lines[i];
    }
    // Until here all held only the last five lines; now it is the whole list.
    all = listed + all;
    // The question shows 20 of the 25 changes and counts the remaining 5.
    prompter.ExpectQuestion(
        "Import these settings from " + path + "?\n\n" + listed + "\n… and 5 more", false);
    EXPECT_EQ(Import(path), SettingsImportOutcome::Declined);

    // Telling needs no answer, so no question is announced, and the message carries all 25 lines.
    EXPECT_EQ(Import(path, SettingsImportMode::Tell), SettingsImportOutcome::Imported);
    EXPECT_EQ(prompter.messages(),
              std::vector<std::string>{"Imported from " + path + ":\n\n" + all});
    // The last value was beyond the cut, which shortens only the question and not what is
    // imported.
    EXPECT_EQ(store.ReadInt("Future", "v24", -1), 24);
}

TEST_F(SettingsExchangeTest, RefusalsNameTheProblemAndWriteNothing) {
    struct Refused {
        std::string file;
        std::string text;
        std::string problem;
    };
    // The truncated text is 53 bytes long, so its fault is reported at byte 54, just past the end.
    // The range case also holds a valid Port2, which must not be stored either: one bad value
    // refuses the whole file. The huge file is 4194305 bytes, one more than the limit.
    const Refused cases[] = {
        {"array.json", "[]", "It is not a TWGen settings export: it holds a list, not an object."},
        {"truncated.json", R"({"format": "TWGen settings", "formatVersion": 1, "sec)",
         "It is not JSON text (it stops making sense at byte 54)."},
        {"range.json",
         R"({"format": "TWGen settings", "formatVersion": 1, "sections": {"Main Relay": {"Port2": 337, "Delay2": 0}}})",
         "\"Main Relay\" / \"Delay2\" holds 0, out of its range (at least 1)."},
        {"huge.json", std::string(4 * 1024 * 1024 + 1, ' '),
         "Cannot read " + (folder / "huge.json") + ": it is larger than 4194304 bytes."},
    };
    for (const Refused& c : cases) {
        const std::string path = folder / c.file;
        WriteFile(path, c.text);
        EXPECT_EQ(Import(path), SettingsImportOutcome::Refused) << c.file;
        // Messages pile up over the cases, so the one for this file is the last.
        EXPECT_EQ(prompter.messages().back(), "The settings could not be imported from " + path +
                                                  ":\n\n" + c.problem + "\n\nNothing was changed.");
    }
    EXPECT_EQ(Import(folder / "missing.json"), SettingsImportOutcome::Refused);
    EXPECT_NE(prompter.messages().back().find("There is no such file."), std::string::npos);
    EXPECT_FALSE(store.written());
}

TEST_F(SettingsExchangeTest, AnExportThatCannotBeWrittenLeavesNoFile) {
    // A file used as a folder in the path makes the system answer "Not a directory".
    WriteFile(folder / "file", "a file, not a folder");
    EXPECT_FALSE(ExportSettingsFile(folder / "file/export.json", store, files, codec, prompter));
    EXPECT_EQ(prompter.messages(),
              std::vector<std::string>{"Unable to export the settings:\n\nCannot write " +
                                       (folder / "file/export.json") + ": Not a directory."});
    // Here the target itself is an existing folder, which gives a different system reason.
    EXPECT_FALSE(ExportSettingsFile(folder.path(), store, files, codec, prompter));
    EXPECT_EQ(prompter.messages().back(), "Unable to export the settings:\n\nCannot write " +
                                              folder.path() + ": Is a directory.");
    // The one entry is the file made above, so neither attempt left a partial export behind.
    EXPECT_EQ(FolderContents(folder.path()).size(), 1u);
}

}  // namespace
