// SPDX-License-Identifier: GPL-3.0-or-later
#include "program/CloseRule.h"

#include <functional>
#include <optional>

#include <gtest/gtest.h>

#include "program/PageValues.h"
#include "program/UnsavedChanges.h"
#include "sketch/GenerationRules.h"
#include "support/CaseName.h"
#include "support/MemorySettingsStore.h"
#include "support/ScriptedPrompter.h"

namespace {

// A store whose batches cannot be kept once it refuses, as with a settings
// file that cannot be replaced.
class RefusingStore : public MemorySettingsStore {
public:
    bool EndBatch() override { return !refusing; }
    bool refusing = false;
};

struct Case {
    const char* name;
    LibraryMode mode;
    // What the user did on the pages since the window opened.
    std::function<void(PageValues&)> change;
    SavePolicy policy;
    std::optional<Answer> answer;  // the answer to the question, when it is to be asked
    CloseChoice closes;
    bool saved;                // the store holds the pages' values afterwards
    const char* message = "";  // the one box shown besides the question
    bool unkeptStore = false;  // the store cannot keep a save
};

void TickFeedingPort1(PageValues& v) {
    v.relay.feedingMask |= 0x01;
}

// The standard page's fields as typed, one number changed.
void TypeStandardNumber(PageValues& v, const std::string& typed) {
    StandardPageFields page{PageFieldsOf(v.standard), v.standard.disabled};
    page.fields.numbers[static_cast<std::size_t>(StdNumber::MHDelay)] = typed;
    v.standardPage = page;
}

const Case kCases[] = {
    // Each policy and answer, on a Main Relay mode box ticked.
    {"PromptYesSaves", LibraryMode::Development, TickFeedingPort1, SavePolicy::Ask, Answer::Yes,
     CloseChoice::Close, true},
    {"PromptNoClosesWithoutSaving", LibraryMode::Development, TickFeedingPort1, SavePolicy::Ask,
     Answer::No, CloseChoice::Close, false},
    {"PromptCancelKeepsTheWindow", LibraryMode::Development, TickFeedingPort1, SavePolicy::Ask,
     Answer::Cancel, CloseChoice::Stay, false},
    {"AlwaysSavesWithoutAsking", LibraryMode::Development, TickFeedingPort1, SavePolicy::Always,
     std::nullopt, CloseChoice::Close, true},
    {"NeverClosesWithoutAsking", LibraryMode::Development, TickFeedingPort1, SavePolicy::Never,
     std::nullopt, CloseChoice::Close, false},
    {"SaveNotKeptKeepsTheWindow", LibraryMode::Development, TickFeedingPort1, SavePolicy::Always,
     std::nullopt, CloseChoice::Stay, false, "Unable to save the settings.", true},
    // Each kind of change.
    {"RelayDevice", LibraryMode::Development,
     [](PageValues& v) { v.relay.SetDevice(4, RelayDevice::Heater); }, SavePolicy::Ask, Answer::Yes,
     CloseChoice::Close, true},
    {"FeatureTick", LibraryMode::Development,
     [](PageValues& v) { v.features.Set(Feature::WDT, !v.features.IsOn(Feature::WDT)); },
     SavePolicy::Ask, Answer::Yes, CloseChoice::Close, true},
    {"CustomMenuText", LibraryMode::Development,
     [](PageValues& v) { v.menu.SetEntry(2, "Feed", "Tidewarden.FeedingModeStart();\r\n"); },
     SavePolicy::Always, std::nullopt, CloseChoice::Close, true},
    {"TemperatureUnit", LibraryMode::Development,
     [](PageValues& v) { v.options.temperatureUnit = TemperatureUnit::Celsius; }, SavePolicy::Ask,
     Answer::Yes, CloseChoice::Close, true},
    {"StandardNumber", LibraryMode::Standard, [](PageValues& v) { TypeStandardNumber(v, "7"); },
     SavePolicy::Ask, Answer::Yes, CloseChoice::Close, true},
    {"StandardNumberRefusedKeepsTheWindow", LibraryMode::Standard,
     [](PageValues& v) { TypeStandardNumber(v, "300"); }, SavePolicy::Always, std::nullopt,
     CloseChoice::Stay, false, "Please enter an integer between 0 and 255."},
    {"StandardNumberRefusedAndNotSaved", LibraryMode::Standard,
     [](PageValues& v) { TypeStandardNumber(v, "x"); }, SavePolicy::Ask, Answer::No,
     CloseChoice::Close, false},
    // What is no change to lose.
    {"NothingChanged", LibraryMode::Development, [](PageValues&) {}, SavePolicy::Ask, std::nullopt,
     CloseChoice::Close, false},
    {"ChangedAndSetBack", LibraryMode::Development,
     [](PageValues& v) {
         TickFeedingPort1(v);
         v.relay.feedingMask &= 0xFE;
     },
     SavePolicy::Always, std::nullopt, CloseChoice::Close, false},
    {"ChangedToWhatTheStoreHolds", LibraryMode::Development,
     [](PageValues& v) { v.relay.feedingMask = 0x03; }, SavePolicy::Ask, std::nullopt,
     CloseChoice::Close, false},
    {"RelayDerivedFeaturesLeftOnTheFeaturesPage", LibraryMode::Development,
     [](PageValues& v) { v.features.ClearRelayDerived(); }, SavePolicy::Ask, std::nullopt,
     CloseChoice::Close, false},
    {"StandardFieldsAsTheyStarted", LibraryMode::Standard,
     [](PageValues& v) { TypeStandardNumber(v, "5"); }, SavePolicy::Ask, std::nullopt,
     CloseChoice::Close, false},
};

class CloseRuleTest : public ::testing::TestWithParam<Case> {};

// The window opened on the library's masks and the installed header's
// features (a Standard Light Setup derived from a port), over a store that
// holds other masks.
TEST_P(CloseRuleTest, AsksSavesOrClosesByThePolicy) {
    const Case& c = GetParam();
    RefusingStore store;
    RelayConfig saved;
    saved.feedingMask = 0x03;
    ASSERT_TRUE(saved.Save(store));
    store.refusing = c.unkeptStore;
    const auto before = store.values();

    PageValues opening;
    opening.mode = c.mode;
    opening.features.Set(Feature::SIMPLE_MENU, false);
    opening.relay.SetDevice(1, RelayDevice::StandardLights);
    ApplyGenerationRules(opening.features, opening.relay);
    ASSERT_TRUE(opening.features.IsOn(Feature::StandardLightSetup));
    const UnsavedChanges unsaved(opening);
    PageValues now = opening;
    c.change(now);

    ScriptedPrompter prompter;
    if (c.answer) {
        prompter.ExpectChoice(kSaveBeforeClosingQuestion, *c.answer);
    }
    EXPECT_EQ(ConfirmClose(now, unsaved, c.policy, store, prompter), c.closes);
    const std::vector<std::string> messages = prompter.messages();
    EXPECT_EQ(messages,
              *c.message ? std::vector<std::string>{c.message} : std::vector<std::string>{});
    if (c.saved) {
        const std::vector<StoredValue> written = PageValuesToSave(now).value();
        for (const StoredValue& value : written) {
            EXPECT_EQ(store.values().at(value.section).at(value.name), value.value)
                << value.section << " / " << value.name;
        }
    } else if (!c.unkeptStore) {
        EXPECT_EQ(store.values(), before);
    }
}

INSTANTIATE_TEST_SUITE_P(Cases, CloseRuleTest, ::testing::ValuesIn(kCases), CaseName());

// What a save writes: the Controller's settings as a Generate saves them, the
// generation rules applied, and the pages' values themselves left as they were.
TEST(PageValuesToSave, TheControllerSettingsAfterTheGenerationRules) {
    PageValues values;
    values.features.Set(Feature::SIMPLE_MENU, true);
    values.features.Set(Feature::OverheatSetup, true);
    values.options.temperatureUnit = TemperatureUnit::Celsius;
    values.menu.SetEntry(0, "Feed", "a();\r\n");
    MemorySettingsStore store;
    ScriptedPrompter prompter;
    ASSERT_EQ(SavePageValues(values, store, prompter), PageSave::Saved);
    EXPECT_TRUE(values.features.IsOn(Feature::OverheatSetup));
    const auto& saved = store.values();
    EXPECT_EQ(saved.at("Features").at("OverheatSetup"), StoredValue::Value(0))
        << "the simple menu leaves it out";
    EXPECT_EQ(saved.at("Controller").at("TemperatureUnit"), StoredValue::Value(1));
    EXPECT_EQ(saved.at("Custom Menu").at("Label1"), StoredValue::Value(std::string("Feed")));
    EXPECT_EQ(saved.at("Main Relay").at("FeedingModePorts"), StoredValue::Value(0xB0));
    MemorySettingsStore image;
    const std::vector<StoredValue> written = PageValuesToSave(values).value();
    for (const StoredValue& value : written) {
        if (const int* number = std::get_if<int>(&value.value)) {
            image.WriteInt(value.section, value.name, *number);
        } else {
            image.WriteString(value.section, value.name, std::get<std::string>(value.value));
        }
    }
    EXPECT_EQ(image.values(), saved) << "what a save would write is what it writes";
}

}  // namespace
