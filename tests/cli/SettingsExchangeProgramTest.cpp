// SPDX-License-Identifier: GPL-3.0-or-later
#include <filesystem>

#include <gtest/gtest.h>

#include "credentials/PortalCredentials.h"
#include "credentials/WifiCredentials.h"
#include "features/FeatureSet.h"
#include "platform/JsonSettingsStore.h"
#include "platform/SodiumSecretProtector.h"
#include "program/KnownSettings.h"
#include "program/SettingsExchange.h"
#include "support/TwgenHome.h"

namespace fs = std::filesystem;

namespace {

// Every stored value of a store, for comparing two.
std::vector<std::string> Values(const std::string& path) {
    // Opened read-only, so that reading a store for a comparison cannot change it.
    JsonSettingsStore store(path, JsonSettingsStore::Access::ReadOnly);
    std::vector<std::string> values;
    for (const StoredValue& value : store.ReadAll()) {
        // Null when the value is a text, which is then taken with std::get.
        const int* number = std::get_if<int>(&value.value);
        // A line reads like "Main Relay / Port2 = 337". The lines keep the order of ReadAll, so
        // comparing two lists compares the order of the values as well.
        values.push_back(value.section + " / " + value.name + " = " +
                         (number ? std::to_string(*number) : std::get<std::string>(value.value)));
    }
    return values;
}

// Works with two homes: the program exports from one and imports into the other, which starts
// without settings. A test that does not call FillEveryValue has no settings file in either home,
// and some tests rely on that to show that a run created none.
class SettingsExchangeProgram : public ::testing::Test {
protected:
    // Every value the program knows set, in range and off its default, with
    // the protected values and a section of a later version.
    void FillEveryValue() {
        JsonSettingsStore store(from.StorePath());
        SettingsBatch batch(store);
        // Counts every rule, the secret ones too, so neighbouring values differ and a value that
        // lands under the wrong name is noticed.
        int next = 0;
        for (const StoredSectionRules& section : KnownSettingsSections()) {
            for (const StoredValueRule& rule : section.values) {
                ++next;
                if (rule.secret) {
                    // A plain text must not stand where a protected value belongs; the secrets are
                    // stored through the protector further down.
                    continue;
                }
                if (rule.kind == StoredKind::Text) {
                    batch.WriteString(section.section, rule.name, "text " + std::to_string(next));
                } else {
                    // Computed in long long because the full range of an int has 4294967296
                    // values, which an int cannot hold.
                    const long long span = static_cast<long long>(rule.high) - rule.low + 1;
                    // A rule without a lower bound starts at -50 instead, so with a span of 100 or
                    // more its values run from -50 to 49 and negative numbers are exported too.
                    const long long low = rule.low == INT_MIN ? -50 : rule.low;
                    // The offset is at most 99 and stays below the span, so the value is in range.
                    // For a rule from 0 to 1 the span is 2, and as the seventh rule it gets 0 + 7
                    // % 2 = 1.
                    batch.WriteInt(section.section, rule.name,
                                   static_cast<int>(low + next % std::min(span, 100LL)));
                }
            }
        }
        // No rule describes this section. The round trip expects it in the second store like the
        // others, so export and import have to carry what they do not know.
        batch.WriteString("Later Version", "colour", "blue");
        // A failed ASSERT returns from this helper only, not from the test that called it. The
        // batch is ended before the credentials are written to the same store.
        ASSERT_TRUE(batch.End());
        SodiumSecretProtector secrets(from / ".config/Brackwater/TWGen.key");
        ASSERT_EQ((WifiCredentials{"admin", "s3cret"}.Store(store, secrets)), SecretStatus::Done);
        ASSERT_EQ((PortalCredentials{"reefer", "k3y"}.Store(store, secrets)), SecretStatus::Done);
    }

    // Filled and exported by the tests; its folder also holds the exported files.
    TwgenHome from;
    // Receives the import and has no settings of its own before it.
    TwgenHome to;
};

// Goes the whole way through the real program: export to a file and to standard output, import
// into an empty home, then a second import of the same file. The stores are compared value by
// value, the header against a list rebuilt here.
TEST_F(SettingsExchangeProgram, ExportThenImportGivesTheSameValuesButTheSecrets) {
    FillEveryValue();
    const std::string file = from / "settings.json";
    const ProgramResult exported = from.Run({"--export-settings", file});
    ASSERT_EQ(exported.status, 0) << exported.err;
    EXPECT_EQ(exported.err, "");
    const std::string text = ReadFile(file);
    // A file name of "-" sends the export to standard output, where it must be the same text as in
    // the file, with no message mixed in.
    const ProgramResult toOut = from.Run({"--export-settings", "-"});
    EXPECT_EQ(toOut.status, 0);
    EXPECT_EQ(toOut.out, text);

    const ProgramResult imported = to.Run({"--import-settings", file});
    ASSERT_EQ(imported.status, 0) << imported.err;
    // The changes are a list: one indented line each.
    EXPECT_EQ(imported.err.rfind("twgen: Imported from " + file + ":\n  Settings / ", 0), 0u)
        << imported.err;
    // The list must go beyond the section it starts with: a later line belongs to Features.
    EXPECT_NE(imported.err.find("\n  Features / "), std::string::npos) << imported.err;
    // The imported features are written into the header, which a start reads.
    EXPECT_TRUE(imported.err.ends_with(std::string(kFeaturesHeaderRewritten) + "\n"))
        << imported.err;
    // The expected define list is built from the imported store rather than written out here, so
    // this check follows the feature set as it grows.
    const std::string header =
        ReadFile(to / "Arduino/libraries/Tidewarden_Features/Tidewarden_Features.h");
    FeatureSet importedFeatures;
    JsonSettingsStore importedStore(to.StorePath(), JsonSettingsStore::Access::ReadOnly);
    importedFeatures.LoadFromSettings(importedStore);
    // With either menu on, the header is expected without the features that ClearRelayDerived
    // removes. Loading the store alone does not remove them, so without this step the two lists
    // could differ.
    if (importedFeatures.IsOn(Feature::SIMPLE_MENU) ||
        importedFeatures.IsOn(Feature::CUSTOM_MENU)) {
        importedFeatures.ClearRelayDerived();
    }
    EXPECT_NE(header.find(importedFeatures.BuildDefineList()), std::string::npos) << header;

    // What the second store must hold: every value of the first, in the same order, except the two
    // secrets.
    std::vector<std::string> expected;
    const std::string fromStore = ReadFile(from.StorePath());
    for (const std::string& value : Values(from.StorePath())) {
        // The protected form is what follows " = " in the line, hence the skip of 3 characters. It
        // is searched for in the export, then left out of the expected values because an import
        // cannot bring it.
        if (value.starts_with("WifiPassword / password") || value.starts_with("Portal / key")) {
            // Neither the secret nor its protected form leaves the store.
            const std::string stored = value.substr(value.find(" = ") + 3);
            EXPECT_EQ(text.find(stored), std::string::npos);
            continue;
        }
        expected.push_back(value);
    }
    // Compares in both directions: a value lost on the way fails, and so does one that the import
    // added by itself.
    EXPECT_EQ(Values(to.StorePath()), expected);
    // The plain secrets are looked for separately, since the loop above searched only for their
    // stored form.
    EXPECT_EQ(text.find("s3cret"), std::string::npos);
    EXPECT_EQ(text.find("k3y"), std::string::npos);
    EXPECT_NE(text.find("\"username\": \"admin\""), std::string::npos);

    // Importing the same file again finds nothing to change. That counts as success and has a
    // sentence of its own instead of an empty list.
    const ProgramResult again = to.Run({"--import-settings", file});
    EXPECT_EQ(again.status, 0);
    EXPECT_EQ(again.err, "twgen: The settings in " + file +
                             " are those saved already; nothing was changed.\n");
}

// One file that the import must refuse. The name is also its file name in the home, and the
// problem is the middle of the message, between the file's path and "Nothing was changed."
struct RefusedFile {
    std::string name;
    std::string text;
    std::string problem;
};

TEST_F(SettingsExchangeProgram, RefusedFilesLeaveTheSettingsFileByteForByte) {
    FillEveryValue();
    // Read as raw bytes, so that even a rewrite with equal values in another layout would be
    // noticed.
    const std::string before = ReadFile(from.StorePath());
    // Ends just after "sections": so that each case supplies the rest, closing braces included. It
    // is 61 bytes long; the truncated case adds 26, which puts the error at byte 88, one past the
    // end.
    const std::string header = R"({"format": "TWGen settings", "formatVersion": 1, "sections": )";
    // Each text breaks one rule. In the "text" case a number for Port2 comes before the wrong
    // Delay2, so an import that applied values while checking them would leave a trace. The "huge"
    // case pads with 5 * 1024 * 1024 = 5242880 bytes, over the limit of 4194304.
    const RefusedFile cases[] = {
        {"notjson", "settings", "It is not JSON text (it stops making sense at byte 1)."},
        {"truncated", header + R"({"Main Relay": {"Port2": 3)",
         "It is not JSON text (it stops making sense at byte 88)."},
        {"array", "[{}]", "It is not a TWGen settings export: it holds a list, not an object."},
        {"text", header + R"({"Main Relay": {"Port2": 337, "Delay2": "5"}}})",
         "\"Main Relay\" / \"Delay2\" holds a text where a whole number belongs."},
        {"range", header + R"({"": {"DevelopmentLibraries": 2}}})",
         "(root) / \"DevelopmentLibraries\" holds 2, out of its range (0 to 1)."},
        {"newer", R"({"format": "TWGen settings", "formatVersion": 3, "programVersion": "3.0",
                      "sections": {}})",
         "It was written by a newer TWGen (3.0, export format 3); this one reads format 1."},
        {"secret", header + R"({"WifiPassword": {"password": "plain"}}})",
         "\"WifiPassword\" / \"password\" is a protected value, which is never exported or "
         "imported."},
        {"huge", header + "{}, \"pad\": \"" + std::string(5 * 1024 * 1024, 'x') + "\"}",
         "Cannot read " + (from / "huge") + ": it is larger than 4194304 bytes."},
    };
    for (const RefusedFile& c : cases) {
        const std::string file = from / c.name;
        WriteFile(file, c.text);
        const ProgramResult result = from.Run({"--import-settings", file});
        // A refused file is a failure at run time and gives 1; wrong arguments give 2.
        EXPECT_EQ(result.status, 1) << c.name;
        EXPECT_EQ(result.err, "twgen: The settings could not be imported from " + file + ": " +
                                  c.problem + " Nothing was changed.\n");
        // Checked after each case, because all cases share one store and the name tells which of
        // them changed it.
        EXPECT_EQ(ReadFile(from.StorePath()), before) << c.name;
    }
}

TEST_F(SettingsExchangeProgram, AnExportThatCannotBeWrittenIsReported) {
    // A regular file stands where the path needs a folder, so opening anything below it fails with
    // the system's "Not a directory" whatever the user's rights are.
    WriteFile(from / "file", "a file, not a folder");
    const std::string file = from / "file/settings.json";
    const ProgramResult result = from.Run({"--export-settings", file});
    EXPECT_EQ(result.status, 1);
    EXPECT_EQ(result.err, "twgen: Unable to export the settings: Cannot write " + file +
                              ": Not a directory.\n");
    EXPECT_FALSE(fs::exists(from.StorePath())) << "an export never creates the store";

    // From here on the store exists but holds no JSON. The export must stop before it writes,
    // since a file made from empty values would look like a good export.
    WriteFile(from.StorePath(), "not json");
    const ProgramResult unreadable = from.Run({"--export-settings", from / "out.json"});
    EXPECT_EQ(unreadable.status, 1);
    EXPECT_EQ(unreadable.err, "twgen: The settings file " + from.StorePath() +
                                  " cannot be read, so nothing was exported.\n");
    EXPECT_FALSE(fs::exists(from / "out.json"));
    // The unreadable file may still be of use to its owner, so the failed export has to leave it
    // as it was.
    EXPECT_EQ(ReadFile(from.StorePath()), "not json");
}

// Covers an option without its file and two actions in one command. All of these end with status
// 2.
TEST_F(SettingsExchangeProgram, UsageErrors) {
    for (const std::vector<std::string>& arguments :
         {std::vector<std::string>{"--import-settings"},
          {"--export-settings"},
          {"--export-settings", "a", "--generate", "features"},
          {"--generate", "features", "--import-settings", "a"},
          {"--import-settings", "a", "--export-settings", "b"}}) {
        const ProgramResult result = from.Run(arguments);
        EXPECT_EQ(result.status, 2) << arguments[0];
        // This home was never filled, so a settings file here could only come from a run that went
        // ahead in spite of its arguments.
        EXPECT_FALSE(fs::exists(from.StorePath()));
    }
}

}  // namespace
