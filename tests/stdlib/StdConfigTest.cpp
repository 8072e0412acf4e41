// SPDX-License-Identifier: GPL-3.0-or-later
#include "stdlib/StdConfig.h"

#include <algorithm>
#include <string>
#include <vector>

#include <gtest/gtest.h>

#include "support/RecordingSettingsStore.h"
#include "support/TestServices.h"

namespace {

// Checks how the settings treat temperatures and how they pass through the settings store.
// Temperatures are kept as list positions rather than degrees, so the tests follow positions
// through unit changes and then through saving and loading. The store tests compare the recorded
// names with two expected orders, because loading and saving take the numbers in different
// sequences. Loading carries on past bad switches, numbers and list positions, but stops at a bad
// light time, which leaves the values before it loaded and those after it at their defaults.
constexpr TemperatureUnit F = TemperatureUnit::Fahrenheit;
constexpr TemperatureUnit C = TemperatureUnit::Celsius;

// The section's values as they are loaded and saved: the switches first and
// the light times and temperatures last; only the numbers between differ.
std::vector<std::string> SectionOrder(std::initializer_list<const char*> numbers) {
    // Ten switches, six numbers and thirteen times and temperatures make 29 names in either order.
    std::vector<std::string> names = {
        "Temp",       "WebBanner",  "DisableATO",     "DisableStdLights", "DisableMHLights",
        "DisableWM1", "DisableWM2", "DisableChiller", "DisableHeater",    "DisableSump"};
    names.insert(names.end(), numbers.begin(), numbers.end());
    for (const char* name : {"MHOnHour", "MHOnMinute", "MHOffHour", "MHOffMinute", "STDOnHour",
                             "STDOnMinute", "STDOffHour", "STDOffMinute", "HeaterOnTemp",
                             "HeaterOffTemp", "ChillerOnTemp", "ChillerOffTemp", "OverheatTemp"}) {
        names.emplace_back(name);
    }
    return names;
}

const std::vector<std::string> kLoadOrder =
    SectionOrder({"MHDelay", "Feeding", "LCD", "ATOTimeout", "WM1Interval", "WM2Interval"});
// The numbers are saved in the order of the numbers array, with MHDelay at index 0 and ATOTimeout
// at index 5. Loading instead reads Feeding, LCD and ATOTimeout before the two wavemaker
// intervals.
const std::vector<std::string> kSaveOrder =
    SectionOrder({"MHDelay", "WM1Interval", "WM2Interval", "Feeding", "LCD", "ATOTimeout"});

// Keeps only the names recorded for this one section, so tests that must rule out access to other
// sections also compare the unfiltered count.
std::vector<std::string> Names(const std::vector<RecordingSettingsStore::Access>& accesses) {
    return RecordingSettingsStore::NamesIn(accesses, "Standard Libraries");
}

// The entry texts of the five lists at the settings' positions.
std::vector<std::string> ShownTemperatures(const StdConfig& config) {
    std::vector<std::string> shown;
    // The loop index doubles as the enum value and the array index, so the texts come out as
    // heater on, heater off, chiller on, chiller off, overheat.
    for (int i = 0; i < kStdTemperatureCount; ++i) {
        const auto which = static_cast<StdTemperature>(i);
        shown.push_back(
            StdTemperatureListFor(which, config.unit).EntryText(config.temperature(which)));
    }
    return shown;
}

// The position is read in the unit opposite to the target one, so a case needs no source unit.
struct ConversionCase {
    int position;
    TemperatureUnit to;
    int expected;
};

TEST(StdConfig, ConvertsPositionsBetweenUnitsInSinglePrecision) {
    // A position counts tenths of a degree from the first entry, and converted values are cut, not
    // rounded, to a tenth. Position 80 is 70.0 + 8.0 = 78.0 F, or 25.56 C, which is cut to 25.5
    // and lies 44 tenths above 21.1. Going back gives 79, so a round trip can lose a step. Results
    // outside the list, such as -1 and 201, are returned as they are.
    const ConversionCase cases[] = {
        {80, C, 44},    // 78.0 F -> 25.5 C
        {44, F, 79},    // 25.5 C -> 77.9 F
        {79, C, 44},    // 77.9 F -> 25.5 C
        {700, C, 389},  // the overheat default, 150.0 F -> 65.5 C
        {0, F, -1},     // 21.1 C lies below 70.0 F
        {112, F, 201},  // 32.3 C lies above 90.0 F
        {200, C, 111},  // 90.0 F -> 32.2 C
        {0, C, 0},      // 70.0 F -> 21.1 C, the first entry
        {7, C, 3},      // 70.7 F: double precision would give 4
        {16, C, 9},     // 71.6 F: double precision would give 8
    };
    for (const ConversionCase& c : cases) {
        EXPECT_EQ(ConvertTemperaturePosition(c.position, c.to), c.expected)
            << "position " << c.position;
    }
}

TEST(StdConfig, DefaultsShowTheTemperaturesOfTheirUnit) {
    StdConfig config;
    EXPECT_EQ(ShownTemperatures(config),
              (std::vector<std::string>{"78.0°F", "79.1°F", "81.0°F", "78.5°F", "150.0°F"}));
    config.unit = C;
    // The Celsius defaults are a table of their own. Converting 79.1 F gives 26.17 C, which would
    // be cut to 26.1 and not the 26.2 expected here.
    config.temperatures = StdConfig::DefaultTemperatures(C);
    EXPECT_EQ(ShownTemperatures(config),
              (std::vector<std::string>{"25.5°C", "26.2°C", "27.2°C", "25.8°C", "65.5°C"}));

    const std::vector<std::string> celsius =
        StdTemperatureListFor(StdTemperature::HeaterOn, C).EntryTexts();
    // From 21.1 to 32.3 in tenths is 112 steps, hence 113 entries with positions 0 to 112.
    ASSERT_EQ(celsius.size(), 113u);
    EXPECT_EQ(celsius.front(), "21.1°C");
    EXPECT_EQ(celsius.back(), "32.3°C");
    const std::vector<std::string> overheat =
        StdTemperatureListFor(StdTemperature::Overheat, F).EntryTexts();
    // The overheat list runs from 80.0 to 200.0 F, so its last position is 1200, and position 700
    // shows 150.0.
    ASSERT_EQ(overheat.size(), 1201u);
    EXPECT_EQ(overheat.back(), "200.0°F");
}

TEST(StdConfig, ChangingTheUnitConvertsAllFiveLists) {
    StdConfig config;
    config.temperatures[0] = 200;  // 90.0 F
    config.ChangeUnit(C);
    EXPECT_EQ(config.unit, C);
    EXPECT_EQ(config.temperature(StdTemperature::HeaterOn), 111);
    EXPECT_EQ(config.temperature(StdTemperature::Overheat), 389);
    // Without this shortcut, position 111 would be taken for a Fahrenheit one and converted a
    // second time.
    config.ChangeUnit(C);  // the unit in force: nothing changes
    EXPECT_EQ(config.temperature(StdTemperature::HeaterOn), 111);

    // Back in Fahrenheit, 0 becomes -1 and 112 becomes 201. Both miss the 0 to 200 range of the
    // heater and chiller lists, so they end as no selection. The 700 stays because the overheat
    // list is longer, and an entry that had no selection is left without one.
    config.temperatures = {0, 112, 44, kNoSelection, 389};
    config.ChangeUnit(F);
    EXPECT_EQ(config.temperatures, (std::array<int, kStdTemperatureCount>{
                                       kNoSelection, kNoSelection, 79, kNoSelection, 700}));
}

// Loading and saving on the store and prompter of the test services.
class StdConfigStore : public ::testing::Test, protected TestServices {};

TEST_F(StdConfigStore, NothingSavedLoadsTheDefaultsWithoutWriting) {
    StdConfig config;
    // Starting from values that are not the defaults shows that loading resets them, rather than
    // leaving alone whatever has no saved value.
    config.numbers[0] = 77;
    config.unit = C;
    config.temperatures = StdConfig::DefaultTemperatures(C);
    EXPECT_TRUE(config.LoadSaved(store, prompter));
    const StdConfig defaults;
    EXPECT_EQ(config.unit, F);
    EXPECT_EQ(config.numbers, defaults.numbers);
    EXPECT_EQ(config.temperatures, defaults.temperatures);
    EXPECT_FALSE(store.written());
    EXPECT_TRUE(prompter.shown().empty());
}

TEST_F(StdConfigStore, SavesInOrderAndLoadsBack) {
    StdConfig config;
    config.unit = C;
    config.webBanner = true;
    config.disabled[static_cast<std::size_t>(StdPort::WM2)] = true;
    config.numbers = {7, 0, 400, 30, 3600, 255};
    config.times = {{{6, 15}, {20, 45}, {0, 0}, {23, 59}}};
    config.temperatures = {0, 112, 50, kNoSelection, 667};
    ASSERT_TRUE(config.Save(store));
    // The total is compared as well as the filtered names, so a write to another section would
    // show up.
    EXPECT_EQ(store.writes.size(), kSaveOrder.size());
    EXPECT_EQ(Names(store.writes), kSaveOrder);
    // The fallback -5 is a value this test never saves, so a missing entry can't pass for a stored
    // one. A fallback of -1 would not do, since that is how a list without selection is stored.
    EXPECT_EQ(store.ReadInt("Standard Libraries", "DisableWM2", -5), 1);
    EXPECT_EQ(store.ReadInt("Standard Libraries", "ChillerOffTemp", -5), -1);

    StdConfig loaded;
    // Drops the reads made by the checks just above, so that only those of the load are counted.
    store.reads.clear();
    ASSERT_TRUE(loaded.LoadSaved(store, prompter));
    EXPECT_EQ(store.reads.size(), kLoadOrder.size());
    EXPECT_EQ(Names(store.reads), kLoadOrder);
    EXPECT_EQ(loaded.unit, C);
    EXPECT_TRUE(loaded.webBanner);
    EXPECT_EQ(loaded.disabled, config.disabled);
    EXPECT_EQ(loaded.numbers, config.numbers);
    EXPECT_EQ(loaded.time(StdLightTime::MHOff).minute, 45);
    EXPECT_EQ(loaded.time(StdLightTime::StdOff).hour, 23);
    EXPECT_EQ(loaded.temperatures, config.temperatures);
}

TEST_F(StdConfigStore, BadSavedValuesNeverBreakTheLoad) {
    // These values spoil different kinds of settings at once, and none of them may stop the load
    // or raise a message.
    store.WriteString("Standard Libraries", "Temp", "1");  // text instead of a number
    store.WriteInt("Standard Libraries", "WebBanner", 7);
    store.WriteInt("Standard Libraries", "DisableSump", -3);
    store.WriteInt("Standard Libraries", "WM1Interval", 2000000000);
    store.WriteInt("Standard Libraries", "MHDelay", -40);
    // In Fahrenheit the heater list ends at position 200, so 201 is the first position past it and
    // is loaded as no selection.
    store.WriteInt("Standard Libraries", "HeaterOnTemp", 201);
    store.WriteInt("Standard Libraries", "HeaterOffTemp", -1);
    // The last valid overheat position. It is kept, which shows that this list is checked against
    // its own length and not that of the heater list.
    store.WriteInt("Standard Libraries", "OverheatTemp", 1200);
    StdConfig config;
    ASSERT_TRUE(config.LoadSaved(store, prompter));
    EXPECT_EQ(config.unit, F);
    EXPECT_FALSE(config.webBanner);
    // The two switches treat odd numbers differently: 7 does not turn the banner on, while -3
    // leaves the sump port unused.
    EXPECT_FALSE(config.used(StdPort::Sump));
    // Numbers are kept as saved; the page's range check catches them.
    EXPECT_EQ(config.number(StdNumber::WM1Interval), 2000000000);
    EXPECT_EQ(config.number(StdNumber::MHDelay), -40);
    EXPECT_EQ(config.temperature(StdTemperature::HeaterOn), kNoSelection);
    EXPECT_EQ(config.temperature(StdTemperature::HeaterOff), kNoSelection);
    EXPECT_EQ(config.temperature(StdTemperature::Overheat), 1200);
    EXPECT_TRUE(prompter.shown().empty());
}

// One hour and minute pair that fails, the time at which loading must stop, and the exact message.
struct BadTimeCase {
    const char* hourName;
    int hour;
    const char* minuteName;
    int minute;
    StdLightTime stoppedAt;
    const char* message;
};

TEST(StdConfig, BadSavedTimeStopsTheLoadThere) {
    const BadTimeCase cases[] = {
        {"MHOnHour", 24, "MHOnMinute", 0, StdLightTime::MHOn,
         "The saved Metal Halides On time is not a valid time (hour 24, minute 0).\n\n"
         "The saved values after it were not loaded."},
        {"MHOffHour", -1, "MHOffMinute", 30, StdLightTime::MHOff,
         "The saved Metal Halides Off time is not a valid time (hour -1, minute 30).\n\n"
         "The saved values after it were not loaded."},
        {"STDOffHour", 20, "STDOffMinute", 75, StdLightTime::StdOff,
         "The saved Standard Lights Off time is not a valid time (hour 20, minute 75).\n\n"
         "The saved values after it were not loaded."},
    };
    for (const BadTimeCase& c : cases) {
        SCOPED_TRACE(c.hourName);
        // Fresh services for each case keep the saved values and messages of one case out of the
        // next.
        TestServices t;
        RecordingSettingsStore& store = t.store;
        store.WriteInt("Standard Libraries", "Temp", 1);
        store.WriteInt("Standard Libraries", "ATOTimeout", 99);
        // Hour 6 differs from the default hours, so the check further down can tell a loaded time
        // from an untouched one. This has to run before the bad hour is written, or it would
        // overwrite it.
        for (const char* name : {"MHOnHour", "MHOffHour", "STDOnHour", "STDOffHour"}) {
            store.WriteInt("Standard Libraries", name, 6);
        }
        store.WriteInt("Standard Libraries", c.hourName, c.hour);
        store.WriteInt("Standard Libraries", c.minuteName, c.minute);
        // A valid position that lies after the times, so it must not reach the settings.
        store.WriteInt("Standard Libraries", "HeaterOnTemp", 5);
        StdConfig config;
        EXPECT_FALSE(config.LoadSaved(store, t.prompter));
        EXPECT_EQ(t.prompter.messages(), std::vector<std::string>{c.message});
        // Nothing after the bad time's minute is read.
        const auto last = std::find(kLoadOrder.begin(), kLoadOrder.end(), c.minuteName);
        // The range includes the minute itself: even when the hour alone is bad, as with 24, both
        // parts are read before the time is judged, and the message quotes both.
        EXPECT_EQ(Names(store.reads), std::vector<std::string>(kLoadOrder.begin(), last + 1));
        // Values read before the stop are kept, not rolled back.
        EXPECT_EQ(config.number(StdNumber::ATOTimeout), 99);
        const auto stop = static_cast<std::size_t>(c.stoppedAt);
        for (std::size_t i = 0; i < kStdLightTimeCount; ++i) {
            // For the Metal Halides Off case stop is 1, so the first time has hour 6 and the other
            // three keep their defaults.
            EXPECT_EQ(config.times[i].hour, i < stop ? 6 : StdConfig{}.times[i].hour) << i;
        }
        // The temperatures were not loaded, but follow the unit that was.
        EXPECT_EQ(config.unit, C);
        // The saved 5 was not taken. Position 44 is 25.5 C, the counterpart of the default 78.0 F.
        EXPECT_EQ(config.temperature(StdTemperature::HeaterOn), 44);
        EXPECT_EQ(config.temperature(StdTemperature::Overheat), 389);
    }
}

}  // namespace
