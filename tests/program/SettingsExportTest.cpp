// SPDX-License-Identifier: GPL-3.0-or-later
#include "program/SettingsExport.h"

#include <gtest/gtest.h>

#include "credentials/PortalCredentials.h"
#include "credentials/WifiCredentials.h"
#include "features/FeatureSet.h"
#include "memory/MemoryTable.h"
#include "program/KnownSettings.h"
#include "shell/AppSettings.h"
#include "sketch/RelayConfig.h"
#include "stdlib/StdConfig.h"
#include "support/ExportedValues.h"
#include "support/FakeSecretProtector.h"
#include "support/MemorySettingsStore.h"
#include "support/ScriptedPrompter.h"

namespace {

// What every page saves, the credentials with their protected values.
void SaveEveryPage(MemorySettingsStore& store) {
    FakeSecretProtector secrets;
    // A failed ASSERT returns from this helper only; the calling test carries on with a partly
    // filled store.
    ASSERT_TRUE(FeatureSet().SaveToSettings(store));
    ASSERT_TRUE(RelayConfig().Save(store));
    ASSERT_TRUE(MemoryTable(LibraryGeneration::V09x, TemperatureUnit::Celsius).Save(store));
    ASSERT_TRUE(StdConfig().Save(store));
    // The extra parentheses keep the commas inside the braces from splitting the macro's
    // arguments.
    ASSERT_EQ((WifiCredentials{"admin", "s3cret"}.Store(store, secrets)), SecretStatus::Done);
    ASSERT_EQ((PortalCredentials{"reefer", "k3y"}.Store(store, secrets)), SecretStatus::Done);
    // These two are written straight to the store, so that the root section and the web banner are
    // represented as well.
    store.WriteInt("", "RegistrySavePrompt", 2);
    store.WriteString("WebBanner", "id", "reef");
}

// Wraps the values in an export whose format, version and sections are all acceptable. A test then
// spoils one thing, and a refusal can only come from that or from the values passed in.
ExportParse Parsed(std::vector<ExportedValue> values) {
    SettingsExport content;
    content.format = kSettingsExportFormat;
    content.formatVersion = kSettingsExportVersion;
    content.programVersion = "1.2.2.171";
    content.hasSections = true;
    content.values = std::move(values);
    return content;
}

// Compares the export with the whole store, then passes it through the import check, so that
// saving, exporting and importing have to agree on the same rules.
TEST(SettingsExport, HoldsEverythingSavedButTheProtectedValues) {
    MemorySettingsStore store;
    SaveEveryPage(store);
    // A section without a rule: it must still be exported, and must not make the import check
    // fail.
    store.WriteString("Future", "colour", "blue");
    const SettingsExport content = BuildSettingsExport(store);
    // Spelled out instead of using the constants, so that a changed constant fails here: files
    // already exported carry these values.
    EXPECT_EQ(content.format, "TWGen settings");
    EXPECT_EQ(content.formatVersion, 1);
    EXPECT_EQ(content.programVersion, "1.2.2.171");
    // The two left out are the Wi-Fi password and the portal key; their user names are exported.
    EXPECT_EQ(content.values.size(), store.ReadAll().size() - 2);
    for (const ExportedValue& value : content.values) {
        EXPECT_FALSE(value.section == "WifiPassword" && value.name == "password");
        EXPECT_FALSE(value.section == "Portal" && value.name == "key");
        EXPECT_TRUE(FindStoredValueRule(value.section, value.name) || value.section == "Future")
            << value.section << " / " << value.name << " has no rule";
    }
    // What the program saved itself is always importable.
    EXPECT_TRUE(CheckSettingsImport(content).ok());
}

// A parse result with the exact sentence the check must give for it; what only labels the case
// when an expectation fails.
struct RefusedCase {
    std::string what;
    ExportParse parsed;
    std::string problem;
};

// The cases come in three groups: text that could not be parsed at all, a parsed export with one
// part of its frame spoiled, and a sound frame around a single bad value.
TEST(SettingsExport, RefusesWhatIsNoExportOrHoldsABadValue) {
    // The number is the byte position that the message repeats; the other two kinds of fault leave
    // it at 0.
    const ExportParse notJson = Fail(ExportFault{ExportFault::Kind::NotJson, 17, {}});
    const ExportParse tooDeep = Fail(ExportFault{ExportFault::Kind::TooDeep, 0, {}});
    // The text names what was found in place of an object and goes into the message as it is.
    const ExportParse array = Fail(ExportFault{ExportFault::Kind::NotAnObject, 0, "a list"});
    ExportParse otherFormat = Parsed({});
    otherFormat->format = "something else";
    ExportParse noSections = Parsed({});
    noSections->hasSections = false;
    ExportParse newer = Parsed({});
    // One above the version this program reads. The program version is changed too, because the
    // message quotes both.
    newer->formatVersion = 2;
    newer->programVersion = "2.0.0.1";
    ExportParse badSection = Parsed({});
    badSection->badSections = {"Main Relay"};

    // The range message has three forms: both limits (1 to 9), a floor alone (at least 1), and the
    // limits of a 32-bit integer for a value without a rule of its own. 4294967296 is 2 to the
    // power of 32, so cutting it down to 32 bits before the check would leave 0 and let it
    // through.
    const RefusedCase cases[] = {
        {"not JSON", notJson, "It is not JSON text (it stops making sense at byte 17)."},
        {"too deep", tooDeep, "It nests lists and objects deeper than a settings export does."},
        {"an array", array, "It is not a TWGen settings export: it holds a list, not an object."},
        {"another format", otherFormat, "It is not a TWGen settings export."},
        {"no sections", noSections, "It is not a TWGen settings export."},
        {"newer", newer,
         "It was written by a newer TWGen (2.0.0.1, export format 2); this one reads format 1."},
        {"section not an object", badSection, "Its section \"Main Relay\" holds no values."},
        {"text for a number", Parsed({ExportedText("Main Relay", "Delay2", "5")}),
         "\"Main Relay\" / \"Delay2\" holds a text where a whole number belongs."},
        {"number for a text", Parsed({ExportedInteger("WebBanner", "id", 5)}),
         "\"WebBanner\" / \"id\" holds a number where a text belongs."},
        {"out of range", Parsed({ExportedInteger("Features", "CustomMenuEntries", 10)}),
         "\"Features\" / \"CustomMenuEntries\" holds 10, out of its range (1 to 9)."},
        {"below a floor", Parsed({ExportedInteger("Main Relay", "Delay1", 0)}),
         "\"Main Relay\" / \"Delay1\" holds 0, out of its range (at least 1)."},
        {"beyond 32 bits", Parsed({ExportedInteger("Future", "big", 4294967296)}),
         "\"Future\" / \"big\" holds 4294967296, out of its range (-2147483648 to 2147483647)."},
        {"neither", Parsed({ExportedText("Future", "flag", "true", ExportedValue::Kind::Other)}),
         "\"Future\" / \"flag\" holds true, which is neither a whole number nor a text."},
        {"a password", Parsed({ExportedText("WifiPassword", "password", "s3cret")}),
         "\"WifiPassword\" / \"password\" is a protected value, which is never exported or "
         "imported."},
        {"a portal key", Parsed({ExportedText("Portal", "key", "k3y")}),
         "\"Portal\" / \"key\" is a protected value, which is never exported or imported."},
    };
    for (const RefusedCase& c : cases) {
        const Result<void> checked = CheckSettingsImport(c.parsed);
        // Has to stop the test on success, because the reason read next exists only for a failed
        // check.
        ASSERT_FALSE(checked.ok()) << c.what;
        EXPECT_EQ(checked.reason(), c.problem) << c.what;
    }
    // The counterpart to the refusals: unknown values pass when they fit a 32-bit integer or are
    // text, even with a negative number or an empty name, and 9 is still within the range that 10
    // exceeded above.
    EXPECT_TRUE(CheckSettingsImport(Parsed({ExportedInteger("Future", "count", -3),
                                            ExportedText("Future", "", "kept as it is"),
                                            ExportedInteger("Features", "CustomMenuEntries", 9)}))
                    .ok());
}

// The ranges are where the loaders stop keeping a value as it is stored.
TEST(SettingsExport, RangesAreWhereTheLoadersStopKeepingTheValue) {
    // Two neighbouring values on either side of a limit, with a loader that returns what the
    // program makes of the stored one.
    struct Edge {
        std::string section;
        std::string name;
        int kept;
        int notKept;
        std::function<int(MemorySettingsStore&)> load;
    };
    // Most limits are upper ones; Delay1 is tested at its floor, so there the kept value is the
    // larger of the two. 255 sets all eight port bits, and 256 would need a ninth.
    const Edge edges[] = {
        {"Features", "CustomMenuEntries", 9, 10,
         [](MemorySettingsStore& s) {
             FeatureSet features;
             features.LoadFromSettings(s);
             return features.customMenuEntryCount();
         }},
        {"Features", "ExpRelayQty", 8, 9,
         [](MemorySettingsStore& s) {
             FeatureSet features;
             features.LoadFromSettings(s);
             return features.expansionRelayCount();
         }},
        {"Main Relay", "Delay1", 1, 0,
         [](MemorySettingsStore& s) {
             RelayConfig relay;
             relay.Load(s);
             return static_cast<int>(relay.delay(1));
         }},
        {"Main Relay", "FeedingModePorts", 255, 256,
         [](MemorySettingsStore& s) {
             RelayConfig relay;
             relay.Load(s);
             return static_cast<int>(relay.feedingMask);
         }},
        {"", "RegistrySavePrompt", 2, 3,
         [](MemorySettingsStore& s) {
             // The empty command line matters: an override such as -never would decide the policy
             // in place of the stored value.
             return static_cast<int>(AppSettings::Settle({}, s).RegistrySavePrompt);
         }},
        {"Standard Libraries", "MHOnMinute", 59, 60,
         [](MemorySettingsStore& s) {
             StdConfig config;
             ScriptedPrompter prompter;
             config.LoadSaved(s, prompter);
             return config.time(StdLightTime::MHOn).minute;
         }},
    };
    for (const Edge& edge : edges) {
        SCOPED_TRACE(edge.name);
        // Each value gets a store of its own, so nothing from the kept value can help the other.
        // The loader and the import check are then held to the same answer: 9 menu entries load as
        // 9 and may be imported, while 10 load as something else and must be refused. Changing a
        // limit in only one of the two places fails here.
        for (const auto& [value, keeps] : {std::pair(edge.kept, true), {edge.notKept, false}}) {
            MemorySettingsStore store;
            store.WriteInt(edge.section, edge.name, value);
            EXPECT_EQ(edge.load(store) == value, keeps) << value;
            EXPECT_EQ(
                CheckSettingsImport(Parsed({ExportedInteger(edge.section, edge.name, value)})).ok(),
                keeps)
                << value;
        }
    }
}

// Five values go in and four changes come out, in the order of the export. Port3 appears twice:
// 335 equals the stored number and is dropped, while the text differs from it and is listed.
TEST(SettingsExport, ChangesListOnlyWhatDiffers) {
    MemorySettingsStore store;
    store.WriteInt("Main Relay", "Port2", 336);
    store.WriteInt("Main Relay", "Port3", 335);
    store.WriteString("WebBanner", "id", "old");
    const SettingsExport content =
        Parsed({ExportedInteger("Main Relay", "Port2", 337),
                ExportedInteger("Main Relay", "Port3", 335), ExportedText("WebBanner", "id", "new"),
                ExportedInteger("", "LaunchArduino", 0),
                ExportedText("Main Relay", "Port3", "a text now")})
            .value();
    // Each change is worded twice, once for the user and once with the stored section, name and
    // value, so both lists must have the same length and order.
    std::vector<std::string> texts;
    std::vector<std::string> stored;
    for (const SettingChange& change : SettingsImportChanges(content, store)) {
        texts.push_back(SettingChangeText(change));
        stored.push_back(SettingChangeStoredText(change));
    }
    // Known codes appear under their device names, 336 as Standard Lights and 337 as Heater, while
    // a text keeps its quotes. LaunchArduino is not in the store, so its old side reads (none).
    EXPECT_EQ(texts,
              (std::vector<std::string>{"Main Relay / Port 2: Standard Lights → Heater",
                                        "WebBanner / id: \"old\" → \"new\"",
                                        "Settings / Launch Arduino: (none) → Always after generate",
                                        "Main Relay / Port 3: Metal Halides → \"a text now\""}));
    // Here the codes stay as numbers, and the section with the empty name is written as (root).
    EXPECT_EQ(stored, (std::vector<std::string>{"Main Relay / Port2: 336 → 337",
                                                "WebBanner / id: \"old\" → \"new\"",
                                                "(root) / LaunchArduino: (none) → 0",
                                                "Main Relay / Port3: 335 → \"a text now\""}));
}

}  // namespace
