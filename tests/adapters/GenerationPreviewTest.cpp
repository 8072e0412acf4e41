// SPDX-License-Identifier: GPL-3.0-or-later
#include <filesystem>

#include <gtest/gtest.h>

#include "adapters/LineDiffer.h"
#include "credentials/PortalCredentials.h"
#include "credentials/WifiCredentials.h"
#include "features/FeatureCommands.h"
#include "features/FeatureSet.h"
#include "features/FeaturesHeader.h"
#include "memory/MemorySketch.h"
#include "memory/MemoryTable.h"
#include "sketch/ControllerOptions.h"
#include "sketch/ControllerSketchGeneration.h"
#include "sketch/CustomMenu.h"
#include "sketch/RelayConfig.h"
#include "stdlib/StdSketch.h"
#include "support/ControllerPageRecords.h"
#include "support/TestServices.h"

namespace fs = std::filesystem;

namespace {

// The changed lines of a file's differences, marked '-' or '+'.
std::vector<std::string> Changes(const PreviewedFile& file) {
    // A replaced line gives two entries, the old text with '-' and the new with '+'; equal files
    // give an empty list.
    std::vector<std::string> changes;
    for (const DiffLine& line : DiffPreviewedFile(file)) {
        if (line.change != LineChange::Unchanged) {
            changes.push_back((line.change == LineChange::Added ? "+" : "-") + line.text);
        }
    }
    return changes;
}

// Matches part of a line too, so a check that a text is absent covers it anywhere within a line.
bool AnyLineHolds(const std::vector<TextLine>& lines, std::string_view text) {
    for (const TextLine& line : lines) {
        if (line.shown.find(text) != std::string::npos) {
            return true;
        }
    }
    return false;
}

using Lines = std::vector<std::string>;

// The bases supply the records, clock, prompter, store and folders that the tests use unqualified.
// Most tests set up records or files, take a preview, and then check both what it shows and that
// nothing was written or asked.
class GenerationPreviewTest : public ::testing::Test,
                              protected TestServices,
                              protected ControllerPageRecords {
protected:
    // Really writes the files, which gives later previews an earlier sketch to be compared with.
    GenerationResult Generate() {
        ControllerGeneration page = Page();
        GenerationContext context = Context();
        return GenerateControllerSketch(page, context);
    }

    // Page and context are built anew for each call, so a record changed between two calls shows
    // in the second.
    GenerationPreview Preview() {
        GenerationContext context = Context();
        return PreviewControllerSketch(Page(), context);
    }

    std::string headerPath() const { return FeaturesHeaderPath(arduino.paths.LibrariesFolder); }
};

// The clock stands still between the save and the preview, so the banner's date is the same in
// both and the feature's own line is the whole difference.
TEST_F(GenerationPreviewTest, OneFeatureBoxChangesExactlyItsLineOfTheHeader) {
    // Installs a header first; without one the preview would have nothing to compare with and
    // every line would count as added.
    ASSERT_TRUE(
        SaveFeatures(features, arduino.paths.LibrariesFolder, clock, prompter, files).written);
    // Taken after the save, so that any later difference in the tree comes from the preview.
    const auto before = FolderTree(root.path());
    FeatureSet changed = features;
    changed.Set(Feature::WDT, true);

    const GenerationPreview preview =
        PreviewSaveFeatures(changed, arduino.paths.LibrariesFolder, clock, prompter);
    ASSERT_TRUE(preview.built);
    ASSERT_EQ(preview.files.size(), 1u);
    const PreviewedFile& header = preview.files[0];
    EXPECT_EQ(header.name, "Tidewarden_Features.h");
    EXPECT_EQ(header.path, headerPath());
    EXPECT_EQ(header.comparedPath, headerPath());
    EXPECT_EQ(ComparedFileText(header), "Compared with " + headerPath());
    // One added line and no removed one: a feature that is off leaves no line of its own to
    // replace.
    EXPECT_EQ(Changes(header), Lines{"+#define WDT"});
    EXPECT_EQ(preview.note, "");
    EXPECT_TRUE(changed.IsOn(Feature::WDT));
    EXPECT_EQ(FolderTree(root.path()), before);
    EXPECT_TRUE(prompter.shown().empty());
    EXPECT_FALSE(store.written());
}

// The preview has to keep a define it does not know, and say so in its note instead of putting a
// question to the user.
TEST_F(GenerationPreviewTest, UnknownFeaturesAreKeptWithoutAskingAndTheNoteSaysSo) {
    WriteFile(headerPath(), "#define WDT\r\n#define WDT_FORCE\r\n");
    ASSERT_TRUE(ReadFeaturesHeader(features, headerPath()));
    // Guards the set-up: if WDT_FORCE were recognised, the note below would not be put to the
    // test.
    ASSERT_FALSE(features.unrecognizedDefines().empty());
    const GenerationPreview preview =
        PreviewSaveFeatures(features, arduino.paths.LibrariesFolder, clock, prompter);
    EXPECT_EQ(preview.note, kKeptUnknownFeaturesNote);
    EXPECT_TRUE(AnyLineHolds(preview.files[0].lines, "#define WDT_FORCE"));
    // The file still has its two original lines, so the new header exists in the preview alone.
    EXPECT_EQ(ReadFile(headerPath()), "#define WDT\r\n#define WDT_FORCE\r\n");
    EXPECT_TRUE(prompter.shown().empty());
}

// Covers the first run, with neither a header nor a sketch on disk, and checks that records,
// store, folders, prompter and launcher are all left alone.
TEST_F(GenerationPreviewTest, ControllerShowsANewSketchAndLeavesThePageAsItWas) {
    relay.SetDevice(1, RelayDevice::SingleATOHigh);
    // The mask read from the page has bit 0 set, which the sketch spells Port1Bit. It has to reach
    // the sketch without being stored in the relay record, which is compared with feedingBefore
    // further down.
    readMasks = [](RelayConfig& masks) { masks.feedingMask = 0x01; };
    const FeatureSet featuresBefore = features;
    const std::uint8_t feedingBefore = relay.feedingMask;
    ASSERT_EQ((WifiCredentials{"admin", "s3cret"}.Store(store, secrets)), SecretStatus::Done);
    ASSERT_EQ((PortalCredentials{"reefer", "k3y"}.Store(store, secrets)), SecretStatus::Done);
    options.portal = true;
    // Storing the credentials may itself have written to the store, so the log is emptied to leave
    // just the preview's writes for the check at the end.
    store.writes.clear();
    const auto before = FolderTree(root.path());

    const GenerationPreview preview = Preview();
    ASSERT_TRUE(preview.built);
    ASSERT_EQ(preview.files.size(), 2u);
    const PreviewedFile& header = preview.files[0];
    EXPECT_EQ(header.path, headerPath());
    EXPECT_EQ(header.comparedPath, "");  // no header installed yet
    const PreviewedFile& sketch = preview.files[1];
    // The name comes from the clock as month, day, year, then hour and minute: 29 March 2012 at
    // 01:34 gives 032912_0134.
    EXPECT_EQ(sketch.name, "TW_032912_0134.ino");
    EXPECT_EQ(sketch.path, InSketchbook("TW_032912_0134/TW_032912_0134.ino"));
    EXPECT_EQ(sketch.comparedPath, "");
    EXPECT_EQ(ComparedFileText(sketch), "New file: " + sketch.path);
    // With no file to compare with, each line is an added one, so both counts agree.
    EXPECT_EQ(Changes(sketch).size(), sketch.lines.size());
    EXPECT_TRUE(AnyLineHolds(sketch.lines, "    Tidewarden.SingleATOHigh(Port1);"));
    EXPECT_TRUE(AnyLineHolds(sketch.lines, "    Tidewarden.FeedingModePorts = Port1Bit;"));
    // User names stay readable while passwords are masked. Both masks have eight asterisks, though
    // one password has six characters and the other three, so the length does not show either.
    EXPECT_TRUE(AnyLineHolds(sketch.lines, "    WifiAuthentication(\"admin:********\");"));
    EXPECT_TRUE(AnyLineHolds(sketch.lines, "    Tidewarden.Portal(\"reefer\", \"********\");"));
    EXPECT_FALSE(AnyLineHolds(sketch.lines, "s3cret"));
    EXPECT_FALSE(AnyLineHolds(sketch.lines, "k3y"));

    EXPECT_EQ(relay.feedingMask, feedingBefore);
    EXPECT_EQ(relay.device(1), RelayDevice::SingleATOHigh);
    // Feature numbers start at 1, so the last one is kFeatureCount itself. The number is streamed
    // to tell which flag changed.
    for (int number = 1; number <= kFeatureCount; ++number) {
        EXPECT_EQ(features.Flag(number), featuresBefore.Flag(number)) << number;
    }
    // A preview must not count as the last sketch, since no such file exists.
    EXPECT_EQ(lastSketch.baseName, "");
    EXPECT_EQ(FolderTree(root.path()), before);
    EXPECT_TRUE(store.writes.empty());
    EXPECT_TRUE(prompter.shown().empty());
    EXPECT_TRUE(launcher.starts.empty());
}

// Two sketches are written, the newer one first, so neither the order of names nor the order of
// writing leads to the right one; the date has to decide.
TEST_F(GenerationPreviewTest, ASketchIsComparedWithTheNewestOfItsKind) {
    clock = FixedClock(2012, 3, 28, 22, 10);
    ASSERT_TRUE(Generate().written);
    // This one is named TW_123111_2300, which sorts after TW_032812_2210 because the month comes
    // first.
    clock = FixedClock(2011, 12, 31, 23, 0);  // older, though its name sorts later
    ASSERT_TRUE(Generate().written);
    clock = FixedClock(2012, 3, 29, 1, 34);
    relay.SetDevice(2, RelayDevice::Heater);

    const GenerationPreview preview = Preview();
    const PreviewedFile& sketch = preview.files[1];
    EXPECT_EQ(sketch.comparedPath, InSketchbook("TW_032812_2210/TW_032812_2210.ino"));
    // Three lines differ, each as a removed and an added one: the banner's date, the file name,
    // and port 2, which went from lights to heater.
    EXPECT_EQ(Changes(sketch),
              (Lines{"-// Autogenerated file by TWGen (v1.2.2.171), (03/28/2012 22:10)",
                     "-// TW_032812_2210.ino",
                     "+// Autogenerated file by TWGen (v1.2.2.171), (03/29/2012 01:34)",
                     "+// TW_032912_0134.ino", "-    Tidewarden.StandardLights(Port2);",
                     "+    Tidewarden.StandardHeater(Port2);"}));
    // The header differs only in its banner's date.
    EXPECT_EQ(Changes(preview.files[0]).size(), 2u);
}

// Both comparisons fail here, each for its own reason, and the preview is still built: the failure
// is put in the problem of the file concerned and no message is shown.
TEST_F(GenerationPreviewTest, UnreadableHeaderAndUnlistableSketchbookAreNamed) {
    fs::create_directories(headerPath());  // a folder where the header is read
    arduino.paths.SketchbookFolder = root / "book";
    WriteFile(arduino.paths.SketchbookFolder, "a file, not a folder");
    const GenerationPreview preview = Preview();
    EXPECT_TRUE(preview.built);
    EXPECT_EQ(preview.files[0].problem,
              "Unable to read file:\n\nCannot read " + headerPath() + ": it is not a file.");
    // The problem takes the place of the usual "Compared with" or "New file" text.
    EXPECT_EQ(ComparedFileText(preview.files[0]), preview.files[0].problem);
    EXPECT_EQ(preview.files[1].problem, "Unable to list the sketchbook folder:\n\nCannot list " +
                                            arduino.paths.SketchbookFolder + ": Not a directory.");
    EXPECT_TRUE(prompter.shown().empty());
}

// The clock does not move, so the preview has the same name as the sketch just written and is
// compared with the very file it would replace.
TEST_F(GenerationPreviewTest, MemorySketchBesideTheNewestMemorySketch) {
    MemoryTable table(LibraryGeneration::V09x, TemperatureUnit::Fahrenheit);
    ASSERT_TRUE(WriteMemorySketch(table, CustomColors::Off, arduino.paths.SketchbookFolder, clock,
                                  prompter, files)
                    .written);
    // One value raised by 1 changes one line of the sketch, which counts as two changes: the old
    // line and the new.
    table.rows()[0].value += 1;
    const GenerationPreview preview = PreviewMemorySketch(
        table, CustomColors::Off, arduino.paths.SketchbookFolder, clock, prompter);
    ASSERT_TRUE(preview.built);
    ASSERT_EQ(preview.files.size(), 1u);
    EXPECT_EQ(preview.files[0].comparedPath, preview.files[0].path);
    EXPECT_EQ(Changes(preview.files[0]).size(), 2u);
}

// The same fields are previewed twice, first valid and then with one number out of range, so the
// failure can be put down to that number.
TEST_F(GenerationPreviewTest, StandardRangeFailureBuildsNothing) {
    StdConfig config;
    StdPageFields fields = PageFieldsOf(config);
    const GenerationPreview good = [&] {
        GenerationContext context = Context();
        return PreviewStdSketch(fields, config.disabled, config, context);
    }();
    ASSERT_TRUE(good.built);
    EXPECT_EQ(good.files[0].name, "TW_032912_0134.pde");
    // 4000 is above the limit of 3600 named in the message, so the preview stops with no files.
    fields.numbers[static_cast<std::size_t>(StdNumber::Feeding)] = "4000";
    GenerationContext context = Context();
    const GenerationPreview bad = PreviewStdSketch(fields, config.disabled, config, context);
    EXPECT_FALSE(bad.built);
    EXPECT_TRUE(bad.files.empty());
    EXPECT_EQ(prompter.messages(),
              std::vector<std::string>{"Please enter an integer between 0 and 3600."});
    // Both previews ran at the same clock time, so this one folder name covers the good preview as
    // well as the failed one.
    EXPECT_FALSE(fs::exists(InSketchbook("TW_032912_0134")));
}

}  // namespace
