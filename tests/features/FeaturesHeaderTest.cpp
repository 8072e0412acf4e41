// SPDX-License-Identifier: GPL-3.0-or-later
#include "features/FeaturesHeader.h"

#include <sys/stat.h>

#include <cctype>
#include <filesystem>

#include <gtest/gtest.h>

#include "features/FeatureSet.h"
#include "shell/TextFile.h"
#include "support/CrlfText.h"
#include "support/FeaturesHeaderText.h"
#include "support/TestServices.h"

namespace fs = std::filesystem;

namespace {

// A literal's bytes, NULs included.
template <std::size_t N>
std::string Bytes(const char (&literal)[N]) {
    // N counts the NUL that ends the literal, hence N - 1. Passing the length keeps NULs inside
    // the text, where building from the pointer alone would stop at the first one.
    return std::string(literal, N - 1);
}

// A default FeatureSet already has features on, as the "defaults" case below shows. Clearing it
// gives a base with no flag on, a custom menu count of 1 and no relay modules.
FeatureSet Nothing() {
    FeatureSet features;
    features.ClearForImport();
    return features;
}

// The flags as a text of 0 and 1 in catalogue order.
std::string Flags(const FeatureSet& features) {
    std::string text;
    // Feature numbers start at 1 and include kFeatureCount, so the character at position i belongs
    // to feature i + 1.
    for (int number = 1; number <= kFeatureCount; ++number) {
        text += features.IsOn(number) ? '1' : '0';
    }
    return text;
}

// The flags and counts as one text, for comparing sets.
std::string Describe(const FeatureSet& features) {
    return Flags(features) + " menu " + std::to_string(features.customMenuEntryCount()) +
           " relays " + std::to_string(features.expansionRelayCount());
}

// Writes into the libraries folder of the test services at 01/29/2012 14:05.
class FeaturesHeaderWriter : public ::testing::Test, protected TestServices {
protected:
    // The fixed clock is the one passed to the header writer, which keeps the output the same from
    // run to run.
    FeaturesHeaderWriter() : TestServices(FixedClock(2012, 1, 29, 14, 5)) {}

    // The set is taken by non-const reference because writing can change it: a No to the question
    // about unrecognized defines clears them from the set.
    bool Write(FeatureSet& features) {
        return WriteFeaturesHeader(features, arduino.paths.LibrariesFolder, clock, prompter, files)
            .written;
    }
    std::string HeaderPath() const { return FeaturesHeaderPath(arduino.paths.LibrariesFolder); }
    std::string Written() const { return ReadFile(HeaderPath()); }
};

TEST_F(FeaturesHeaderWriter, WritesTheDefineListOfTheSet) {
    FeatureSet relayExp = Nothing();
    // Setting the module count also turns RelayExp on. The flag is not set here, yet the expected
    // list contains it.
    relayExp.SetExpansionRelayCount(3);
    relayExp.Set(Feature::wifi, true);
    relayExp.Set(Feature::DosingPumpIntervalSetup, true);
    FeatureSet customMenu = Nothing();
    customMenu.Set(Feature::CUSTOM_MENU, true);
    // SIMPLE_MENU is set before WDT on purpose: the expected list has WDT first, so the output
    // follows the feature numbers (19, 20, 21) and not the order of the calls.
    customMenu.Set(Feature::SIMPLE_MENU, true);
    customMenu.Set(Feature::WDT, true);
    customMenu.SetCustomMenuEntryCount(4);
    struct Case {
        const char* what;
        FeatureSet features;
        std::string defines;
    };
    const Case cases[] = {
        {"nothing on", Nothing(), ""},
        {"defaults", FeatureSet{}, std::string(kDefaultFeatureDefines)},
        {"RelayExp with 3 modules", relayExp, R"(#define wifi
#define RelayExp
#define InstalledRelayExpansionModules 3
#define DosingPumpIntervalSetup
)"},
        {"CUSTOM_MENU with 4 entries", customMenu, R"(#define WDT
#define CUSTOM_MENU
#define CUSTOM_MENU_ENTRIES 4
#define SIMPLE_MENU
)"},
    };
    for (const Case& c : cases) {
        // A copy, since the cases are const and Write needs a set it may change.
        FeatureSet features = c.features;
        ASSERT_TRUE(Write(features)) << c.what;
        EXPECT_EQ(Written(), FeaturesHeaderText(c.defines)) << c.what;
        // The expected lists are typed with LF, while BuildDefineList returns CRLF.
        EXPECT_EQ(features.BuildDefineList(), Crlf(c.defines)) << c.what;
    }
    // None of these sets carries an unrecognized define, so no question may have come up.
    EXPECT_TRUE(prompter.shown().empty());
}

TEST_F(FeaturesHeaderWriter, KeepsCarriedDefinesOnYes) {
    FeatureSet features = Nothing();
    features.Set(Feature::COLORS_PDE, true);
    // A name that is no known feature is not dropped; the set carries it as a define line of its
    // own.
    features.ApplyDefine("WDT_FORCE", "");
    features.ApplyDefine("__PLUS_SPECIAL_WIFI__", "");
    const std::string carried = Crlf("#define WDT_FORCE\n#define __PLUS_SPECIAL_WIFI__\n");
    // The scripted answer must be queued before Write, which asks while it runs. The question
    // quotes the carried lines exactly as the set holds them, CRLF included.
    prompter.ExpectQuestion("Additional unrecognized features found.\n\n" + carried +
                                "\nDo you want to keep them in your Features file?\n"
                                "(Yes - keeps, No - clears & cannot be undone)",
                            true);
    ASSERT_TRUE(Write(features));
    // Carried lines come after the known features, in the order they were applied.
    EXPECT_EQ(Written(), FeaturesHeaderText("#define COLORS_PDE\n#define WDT_FORCE\n#define "
                                            "__PLUS_SPECIAL_WIFI__\n"));
    EXPECT_EQ(prompter.shown().at(0).icon, MessageIcon::Question);
    // Yes leaves the carried lines in the set as well as in the file, so a later write has them
    // too.
    EXPECT_EQ(features.unrecognizedDefines(), carried);
}

TEST_F(FeaturesHeaderWriter, ClearsCarriedDefinesOnNo) {
    FeatureSet features = Nothing();
    features.ApplyDefine("WDT_FORCE", "");
    // The text comes from KeepUnrecognizedQuestion here; the test above spells it out in full, so
    // a change of wording shows up there.
    prompter.ExpectQuestion(KeepUnrecognizedQuestion(Crlf("#define WDT_FORCE\n")), false);
    ASSERT_TRUE(Write(features));
    EXPECT_EQ(Written(), FeaturesHeaderText(""));
    // No removes the lines from the set itself, which is why the second write has nothing left to
    // ask about.
    EXPECT_EQ(features.unrecognizedDefines(), "");
    ASSERT_TRUE(Write(features));  // not asked again
    EXPECT_EQ(prompter.shown().size(), 1u);
}

TEST_F(FeaturesHeaderWriter, OverwritesAnOlderHeader) {
    // The filler would show up in the comparison if the old content were kept, appended to or
    // overwritten just at its start.
    WriteFile(HeaderPath(), std::string(5000, 'x'));
    FeatureSet features = Nothing();
    ASSERT_TRUE(Write(features));
    EXPECT_EQ(Written(), FeaturesHeaderText(""));
}

TEST_F(FeaturesHeaderWriter, FailuresAreShownAndReturnFalse) {
    struct Case {
        const char* what;
        // Receives the libraries folder, which exists at that point, and puts an obstacle in the
        // way of the writer. The lambdas capture nothing, so a plain function pointer is enough.
        void (*prepare)(const std::string& libraries);
    };
    const Case cases[] = {
        {"folder name taken by a file",
         [](const std::string& lib) { WriteFile(lib + "/Tidewarden_Features", "x"); }},
        {"header name taken by a folder",
         [](const std::string& lib) {
             // A folder at the path of the header lets the parent folder be found as usual and
             // makes opening the file fail.
             fs::create_directories(lib + "/Tidewarden_Features/Tidewarden_Features.h");
         }},
        {"libraries folder cannot be created",
         [](const std::string& lib) {
             // With a plain file in place of the libraries folder, no folder can be created below
             // it.
             fs::remove_all(lib);
             WriteFile(lib, "not a folder");
         }},
        {"disk full",
         [](const std::string& lib) {
             fs::create_directories(lib + "/Tidewarden_Features");
             // On Linux /dev/full can be opened, but writing to it fails with "no space left".
             // This case therefore reaches the failure after the open, when the data is written
             // out.
             fs::create_symlink("/dev/full", lib + "/Tidewarden_Features/Tidewarden_Features.h");
         }},
    };
    for (const Case& c : cases) {
        // New services for each case, so that the damaged folder of one case does not affect the
        // next and the count of messages starts at zero.
        TestServices fresh;
        const std::string lib = fresh.arduino.paths.LibrariesFolder;
        fs::create_directories(lib);
        c.prepare(lib);
        FeatureSet features;
        EXPECT_FALSE(WriteFeaturesHeader(features, lib, clock, fresh.prompter, fresh.files).written)
            << c.what;
        const std::vector<ScriptedPrompter::Shown>& shown = fresh.prompter.shown();
        ASSERT_EQ(shown.size(), 1u) << c.what;
        // rfind with start position 0 can match at the very beginning only, so a result of 0 means
        // that the message starts with this text.
        EXPECT_EQ(shown[0].text.rfind("Unable to generate Tidewarden_Features.h:\n\n", 0), 0u)
            << c.what << ": " << shown[0].text;
        // The opening text is 43 characters long, so a size above 44 means that at least two
        // characters of detail follow it.
        EXPECT_GT(shown[0].text.size(), 44u) << c.what;
        EXPECT_EQ(shown[0].icon, MessageIcon::Information);
    }
}

// Header text, then what the set holds after reading it.
struct ReadCase {
    // Also the source of the test name: the generator at the end of the suite replaces characters
    // that are not letters or digits. Two cases must still differ after that.
    const char* what;
    std::string content;
    // Names of the features expected on. Features not listed must be off, including those a
    // default set starts with.
    std::vector<std::string_view> on;
    // The defaults 1 and 0 are the counts of a cleared set, so a case names a count just when its
    // text changes it.
    int customMenuEntries = 1;
    int expansionRelays = 0;
    std::string unrecognized = {};
};

class FeaturesHeaderReader : public ::testing::TestWithParam<ReadCase> {};

// Compares the flags through a second set built from the names in the case, and the counts and
// carried lines directly. The read must succeed even for text without a single define.
TEST_P(FeaturesHeaderReader, AppliesTheDefineLines) {
    const ReadCase& c = GetParam();
    // Starts from the default features on purpose. Cases with an empty list pass only if reading
    // switches those off first.
    FeatureSet features;
    ASSERT_TRUE(ApplyFeaturesHeader(features, c.content));
    FeatureSet expected = Nothing();
    for (const std::string_view name : c.on) {
        expected.SetFlag(FeatureNumberOf(name), 1);
    }
    EXPECT_EQ(Flags(features), Flags(expected));
    EXPECT_EQ(features.customMenuEntryCount(), c.customMenuEntries);
    EXPECT_EQ(features.expansionRelayCount(), c.expansionRelays);
    EXPECT_EQ(features.unrecognizedDefines(), c.unrecognized);
}

// Rules worth knowing before changing the parser: a menu count that is missing, overflows or reads
// "-0" becomes 6, whereas "4abc" gives 4. A blank after "#define" is optional, but "#defined wifi"
// turns nothing on. A define inside a block comment still counts. Lines end at LF; a CR in the
// middle of a line does not separate two defines.
INSTANTIATE_TEST_SUITE_P(
    Tokens, FeaturesHeaderReader,
    ::testing::Values(
        ReadCase{"only CUSTOM_MENU", "#define CUSTOM_MENU\r\n", {"CUSTOM_MENU"}},
        ReadCase{"blanks, tab and CR", "   \t #define\twifi\r\n", {"wifi"}},
        ReadCase{"several CRs", "#define wifi\r\r\r\n", {"wifi"}},
        ReadCase{"capital word", "#DEFINE wifi\n", {}},
        ReadCase{"line comment", "// #define wifi\n", {}},
        ReadCase{"block comment counts", "/*\n#define wifi\n*/\n", {"wifi"}},
        ReadCase{"trailing comment", "#define CUSTOM_MENU_ENTRIES // 3 entries\n", {}, 6},
        ReadCase{
            "trailing comment after value", "#define CUSTOM_MENU_ENTRIES 3 // entries\n", {}, 3},
        ReadCase{"no blank after the word", "#definewifi\n", {"wifi"}},
        ReadCase{"seven characters only", "#defined wifi\n", {}},
        ReadCase{"word alone", "#define\n#define \t \r\n", {}},
        ReadCase{"count without value", "#define CUSTOM_MENU_ENTRIES\n", {}, 6},
        ReadCase{"modules without value", "#define InstalledRelayExpansionModules\n", {}},
        ReadCase{"modules with RelayExp",
                 "#define RelayExp\n#define InstalledRelayExpansionModules 5\n",
                 {"RelayExp"},
                 1,
                 5},
        ReadCase{"value with tab", "#define CUSTOM_MENU_ENTRIES\t\t9\n", {}, 9},
        ReadCase{"overflowing count", "#define CUSTOM_MENU_ENTRIES 99999999999999999999\n", {}, 6},
        ReadCase{"minus zero", "#define CUSTOM_MENU_ENTRIES -0\n", {}, 6},
        ReadCase{"digits then letters", "#define CUSTOM_MENU_ENTRIES 4abc\n", {}, 4},
        ReadCase{"last value wins",
                 "#define CUSTOM_MENU_ENTRIES 2\n#define CUSTOM_MENU_ENTRIES 7\n",
                 {},
                 7},
        ReadCase{"aliases", "#define PWMExpansion\n", {"PWMEXPANSION"}},
        ReadCase{"carried names",
                 "#define WDT_FORCE\n#define WDT_FORCE 1\n",
                 {},
                 1,
                 0,
                 Crlf("#define WDT_FORCE\n#define WDT_FORCE\n#define WDT_FORCE\n")},
        ReadCase{"guard and others ignored",
                 "#ifndef __TIDEWARDEN_FEATURES_H__\n#define __TIDEWARDEN_FEATURES_H__\n"
                 "#include <wifi>\n#endif\nwifi\n",
                 {}},
        ReadCase{"LF only", "#define wifi\n\n\n#define WDT\n", {"wifi", "WDT"}},
        ReadCase{"no line end at all", "#define WDT", {"WDT"}},
        ReadCase{"CR is no line end or blank", "#define WDT\r#define wifi\r", {}},
        ReadCase{"nothing but line feeds", "\n\n\n", {}},
        ReadCase{"binary bytes",
                 Bytes("\0#define wifi\n\xff\xfe#define\0WDT\n#define\x01 SIMPLE_MENU\n"),
                 {}},
        ReadCase{"NUL inside a name", Bytes("#define wi\0fi\n#define WDT\0\n"), {}}),
    [](const ::testing::TestParamInfo<ReadCase>& test) {
        std::string name;
        for (const char c : std::string_view(test.param.what)) {
            // GoogleTest accepts letters, digits and underscores in these names, so "blanks, tab
            // and CR" becomes "blanks__tab_and_CR". The cast is needed because isalnum is
            // undefined for negative char values.
            name += std::isalnum(static_cast<unsigned char>(c)) ? c : '_';
        }
        return name;
    });

TEST(FeaturesHeaderReaderFile, EmptyOrMissingFileLeavesTheSetAlone) {
    TempDir folder;
    WriteFile(folder / "empty.h", "");
    FeatureSet features;
    // Moves the set away from its defaults, so that clearing or resetting it before the failure is
    // noticed would change the description.
    features.SetExpansionRelayCount(2);
    const std::string before = Describe(features);
    // Besides an empty and a missing file, this tries a folder and an empty path. In each case the
    // caller gets false and keeps the set as it was.
    for (const std::string& path :
         {folder / "empty.h", folder / "missing.h", folder.path(), std::string()}) {
        EXPECT_FALSE(ReadFeaturesHeader(features, path)) << path;
        EXPECT_EQ(Describe(features), before) << path;
    }
}

TEST(FeaturesHeaderReaderFile, LineEndsDoNotMatter) {
    TempDir folder;
    // Leading blanks and a tab are included so that indentation is covered together with both
    // kinds of line end.
    const std::string text =
        "#ifndef X\n  #define RelayExp\n#define InstalledRelayExpansionModules 4\n"
        "\t#define CUSTOM_MENU\n#define CUSTOM_MENU_ENTRIES 8\n#endif\n";
    WriteFile(folder / "lf.h", text);
    WriteFile(folder / "crlf.h", Crlf(text));
    FeatureSet lf;
    FeatureSet crlf;
    ASSERT_TRUE(ReadFeaturesHeader(lf, folder / "lf.h"));
    ASSERT_TRUE(ReadFeaturesHeader(crlf, folder / "crlf.h"));
    EXPECT_EQ(Describe(lf), Describe(crlf));
    // Two sets that both missed the counts would still be equal to each other, so the values are
    // checked as well.
    EXPECT_EQ(lf.customMenuEntryCount(), 8);
    EXPECT_EQ(lf.expansionRelayCount(), 4);
}

TEST(FeaturesHeaderReaderFile, HugeFilesAndLongLines) {
    // Just under the largest header read.
    std::string content(2'000'000, 'x');  // one line of two million characters
    // A name of 100,000 characters is no known feature. Describe covers flags and counts, so what
    // is carried from this line is not compared.
    content += "\n#define " + std::string(100'000, 'N') + " 3\n";
    // 5000 blanks before the name and a value of 5000 digits must not keep wifi from being turned
    // on.
    content += "#define\t" + std::string(5000, ' ') + "wifi " + std::string(5000, '9') + "\n";
    // 50,000 lines of 31 bytes add about 1.55 million bytes, which brings the file to roughly 3.7
    // million.
    for (int i = 0; i < 50'000; ++i) {
        content += "#define CUSTOM_MENU_ENTRIES 2\r\n";
    }
    // Has no line end on purpose: the last line must count all the same.
    content += "#define SIMPLE_MENU";
    TempDir folder;
    WriteFile(folder / "huge.h", content);
    FeatureSet features;
    ASSERT_TRUE(ReadFeaturesHeader(features, folder / "huge.h"));
    FeatureSet expected = Nothing();
    expected.Set(Feature::wifi, true);
    expected.Set(Feature::SIMPLE_MENU, true);
    expected.SetCustomMenuEntryCount(2);
    EXPECT_EQ(Describe(features), Describe(expected));
}

TEST(FeaturesHeaderReaderFile, OversizedFileFifoOrDeviceIsUnreadable) {
    TempDir folder;
    // The file is 13 bytes over the limit, the length of the define line. That line is valid, so
    // an unchanged set shows that the start of an oversized file is not applied.
    WriteFile(folder / "over.h", "#define wifi\n" + std::string(kMaxTextFileBytes, ' '));
    // Opening a FIFO for reading normally blocks until a writer appears, and none does here. A
    // reader that simply opened the path would hang the test instead of failing it.
    ASSERT_EQ(::mkfifo((folder / "fifo.h").c_str(), 0600), 0);
    FeatureSet features;
    features.SetExpansionRelayCount(2);
    const std::string before = Describe(features);
    for (const std::string& path :
         {folder / "over.h", folder / "fifo.h", std::string("/dev/zero")}) {
        EXPECT_FALSE(ReadFeaturesHeader(features, path)) << path;
        EXPECT_EQ(Describe(features), before) << path;
    }
}

// What reading back a written set gives: its flags, the custom menu count
// when CUSTOM_MENU is on (else 1), the module count when RelayExp is on (else 0).
std::string ExpectedAfterRead(const FeatureSet& written) {
    FeatureSet expected = Nothing();
    for (int number = 1; number <= kFeatureCount; ++number) {
        expected.SetFlag(number, written.IsOn(number) ? 1 : 0);
    }
    if (written.IsOn(Feature::CUSTOM_MENU)) {
        // A written count of 4 is expected back if CUSTOM_MENU is on; otherwise the cleared set's
        // 1 stays.
        expected.SetCustomMenuEntryCount(written.customMenuEntryCount());
    }
    if (written.IsOn(Feature::RelayExp)) {
        expected.SetExpansionRelayCount(written.expansionRelayCount());
        // Set after the count because changing the count also affects this flag. The flag is then
        // on whatever the count was.
        expected.Set(Feature::RelayExp, true);
    }
    return Describe(expected);
}

// Every set the writer can produce reads back the same flags, and the counts
// of the features that are on.
TEST_F(FeaturesHeaderWriter, ReaderRestoresWhatTheWriterWrote) {
    // The list covers an empty set, the defaults, one set per feature, one with many features and
    // high counts, one with RelayExp off, and the counts 0 to 9.
    std::vector<FeatureSet> sets{Nothing(), FeatureSet{}};
    FeatureSet all;
    for (int number = 1; number <= kFeatureCount; ++number) {
        all.SetFlag(number, 5);
        FeatureSet single = Nothing();
        single.SetFlag(number, 1);
        sets.push_back(single);
    }
    all.SetCustomMenuEntryCount(9);
    all.SetExpansionRelayCount(8);
    sets.push_back(all);
    FeatureSet countsOff = Nothing();
    countsOff.SetCustomMenuEntryCount(4);
    countsOff.SetExpansionRelayCount(3);
    // Setting the module count turned RelayExp on, so it is switched off afterwards. The 3 modules
    // are then not expected back: ExpectedAfterRead gives 0.
    countsOff.Set(Feature::RelayExp, false);
    sets.push_back(countsOff);
    for (int count = 0; count <= 9; ++count) {
        FeatureSet counts = Nothing();
        counts.Set(Feature::CUSTOM_MENU, true);
        counts.SetCustomMenuEntryCount(count);
        counts.SetExpansionRelayCount(count);
        sets.push_back(counts);
    }

    for (FeatureSet& written : sets) {
        ASSERT_TRUE(Write(written));
        FeatureSet read;
        // PWMExpansion is an alias that turns PWMEXPANSION on. The set read into thus starts with
        // a flag that most of the headers do not name, and reading has to clear it.
        read.ApplyDefine("PWMExpansion", "");
        ASSERT_TRUE(ReadFeaturesHeader(read, HeaderPath()));
        EXPECT_EQ(Describe(read), ExpectedAfterRead(written)) << written.BuildDefineList();
        // Comparing the define lists as well shows that writing the set again would give the same
        // defines.
        EXPECT_EQ(read.BuildDefineList(), written.BuildDefineList());
        EXPECT_EQ(read.unrecognizedDefines(), "");
    }
}

// Reading adds to the names a set already carries. One line held plus one read gives two in the
// same set, while a fresh set gets just the one from the file.
TEST_F(FeaturesHeaderWriter, CarriedDefinesDoubleWhenReadBackIntoTheSameSet) {
    FeatureSet features = Nothing();
    features.ApplyDefine("WDT_FORCE", "");
    prompter.ExpectQuestion(KeepUnrecognizedQuestion(Crlf("#define WDT_FORCE\n")), true);
    ASSERT_TRUE(Write(features));
    ASSERT_TRUE(ReadFeaturesHeader(features, HeaderPath()));
    EXPECT_EQ(features.unrecognizedDefines(), Crlf("#define WDT_FORCE\n#define WDT_FORCE\n"));
    FeatureSet fresh;
    ASSERT_TRUE(ReadFeaturesHeader(fresh, HeaderPath()));
    EXPECT_EQ(fresh.unrecognizedDefines(), Crlf("#define WDT_FORCE\n"));
}

}  // namespace
