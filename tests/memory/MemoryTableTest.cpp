// SPDX-License-Identifier: GPL-3.0-or-later
#include "memory/MemoryTable.h"

#include <iterator>

#include <gtest/gtest.h>

#include "support/MemorySettingsStore.h"

namespace {

// Pins down the table of internal memory locations: which rows a library generation brings, their
// labels, limits and defaults, and how values travel to and from a settings store. A table is
// built from a generation and a temperature unit, and the tests address its rows by zero-based
// position, so row order is part of what is checked. A temperature row's value is an index into
// the TemperatureList for its kind and unit, while a number row holds the number itself. Save and
// Load use the section "Internal Memory" with the write function name as key.
TEST(MemoryTable, GenerationChoosesTheRowsInUse) {
    const MemoryTable table08x(LibraryGeneration::V08x, TemperatureUnit::Fahrenheit);
    // Fatal on a mismatch, because front() and back() below need a table that is not empty.
    ASSERT_EQ(table08x.rows().size(), 44u);
    EXPECT_EQ(table08x.rows().front().label, "MH On Hour");
    EXPECT_EQ(table08x.rows().back().label, "RF Duration");
    EXPECT_EQ(table08x.rows().back().writeFunction, "RFDuration_write");

    const MemoryTable table09x(LibraryGeneration::V09x, TemperatureUnit::Fahrenheit);
    // The 44 rows of V08x are followed by three rows (start, end, duration) for the Exp channels 0
    // to 5: 44 + 6 * 3 = 62.
    ASSERT_EQ(table09x.rows().size(), 62u);
    EXPECT_EQ(table09x.rows().back().label, "PWM Slope Exp Ch 5 Duration");
    EXPECT_EQ(table09x.rows().back().writeFunction, "PWMSlopeDuration5_write");
    // Positions count from 0, so RF Mode is the 42nd row and Wavemaker 1 Timer the ninth.
    EXPECT_EQ(table09x.rows()[41].max, 9);     // RF Mode
    EXPECT_EQ(table09x.rows()[8].max, 21600);  // Wavemaker 1 Timer
}

// Every location's label and value range; 0 marks a temperature location.
TEST(MemoryTable, LabelsAndRangesOfEveryLocation) {
    struct Row {
        std::string_view label;
        int max;
    };
    // Kept in table order, since the loop pairs entries by position. A row put in the middle
    // shifts those after it, and the fixed positions used by the other tests (8, 14, 17 to 20, 41
    // and 43) would have to move too.
    const Row expected[] = {
        {"MH On Hour", 23},
        {"MH On Minute", 59},
        {"MH Off Hour", 23},
        {"MH Off Minute", 59},
        {"StdLights On Hour", 23},
        {"StdLights On Minute", 59},
        {"StdLights Off Hour", 23},
        {"StdLights Off Minute", 59},
        {"Wavemaker 1 Timer", 21600},
        {"Wavemaker 2 Timer", 21600},
        {"Dosing Pump 1 Timer", 255},
        {"Dosing Pump 2 Timer", 255},
        {"Feeding Mode Timer", 3600},
        {"LCD Timeout", 3600},
        {"Overheat Temp", 0},
        {"Daylight PWM Value", 100},
        {"Actinic PWM Value", 100},
        {"Heater On Temp", 0},
        {"Heater Off Temp", 0},
        {"Chiller On Temp", 0},
        {"Chiller Off Temp", 0},
        {"ATO Timeout", 255},
        {"PH Max value (PH10)", 1024},
        {"PH Min value (PH7)", 1024},
        {"MH Delay", 255},
        {"Dosing Pump 1 On Hour", 255},
        {"Dosing Pump 1 On Minute", 255},
        {"Dosing Pump 2 On Hour", 255},
        {"Dosing Pump 2 On Minute", 255},
        {"ATO Hour Interval", 23},
        {"ATO High Hour Interval", 23},
        {"ATO High Timeout", 255},
        {"Dosing Pump 1 Repeat Interval", 32767},
        {"Dosing Pump 2 Repeat Interval", 32767},
        {"Salinity Max", 32767},
        {"PWM Slope Daylight Start %", 100},
        {"PWM Slope Daylight End %", 100},
        {"PWM Slope Daylight Duration", 255},
        {"PWM Slope Actinic Start %", 100},
        {"PWM Slope Actinic End %", 100},
        {"PWM Slope Actinic Duration", 255},
        {"RF Mode", 9},
        {"RF Speed", 100},
        {"RF Duration", 32767},
        {"PWM Slope Exp Ch 0 Start %", 100},
        {"PWM Slope Exp Ch 0 End %", 100},
        {"PWM Slope Exp Ch 0 Duration", 255},
        {"PWM Slope Exp Ch 1 Start %", 100},
        {"PWM Slope Exp Ch 1 End %", 100},
        {"PWM Slope Exp Ch 1 Duration", 255},
        {"PWM Slope Exp Ch 2 Start %", 100},
        {"PWM Slope Exp Ch 2 End %", 100},
        {"PWM Slope Exp Ch 2 Duration", 255},
        {"PWM Slope Exp Ch 3 Start %", 100},
        {"PWM Slope Exp Ch 3 End %", 100},
        {"PWM Slope Exp Ch 3 Duration", 255},
        {"PWM Slope Exp Ch 4 Start %", 100},
        {"PWM Slope Exp Ch 4 End %", 100},
        {"PWM Slope Exp Ch 4 Duration", 255},
        {"PWM Slope Exp Ch 5 Start %", 100},
        {"PWM Slope Exp Ch 5 End %", 100},
        {"PWM Slope Exp Ch 5 Duration", 255},
    };
    const MemoryTable table(LibraryGeneration::V09x, TemperatureUnit::Fahrenheit);
    // Must stop the test on a difference: the loop indexes the table by the length of this list.
    ASSERT_EQ(table.rows().size(), std::size(expected));
    for (std::size_t i = 0; i < std::size(expected); ++i) {
        const MemoryLocation& row = table.rows()[i];
        // Failures are labelled from 1, so "1" in the trace is rows()[0].
        SCOPED_TRACE(i + 1);
        EXPECT_EQ(row.label, expected[i].label);
        EXPECT_EQ(row.max, expected[i].max);
        // Checked both ways: a number row must not claim to be a temperature, and a temperature
        // row must carry the limit 0.
        EXPECT_EQ(row.isTemperature(), expected[i].max == 0);
    }
}

// One temperature row's default in both units. The index counts tenths of a degree from the start
// of the row's list: for Overheat, 700 on a base of 800 gives 1500, shown as 150.0°F, and 389 on a
// base of 266 gives 655, shown as 65.5°C.
struct TemperatureDefault {
    std::size_t row;
    std::string_view label;
    int fahrenheitIndex;
    const char* fahrenheitText;
    int celsiusIndex;
    const char* celsiusText;
};

TEST(MemoryTable, TemperatureDefaultsDependOnTheUnit) {
    const MemoryTable fahrenheit(LibraryGeneration::V09x, TemperatureUnit::Fahrenheit);
    const MemoryTable celsius(LibraryGeneration::V09x, TemperatureUnit::Celsius);
    const TemperatureDefault cases[] = {
        {14, "Overheat Temp", 700, "150.0°F", 389, "65.5°C"},
        {17, "Heater On Temp", 80, "78.0°F", 44, "25.5°C"},
        {18, "Heater Off Temp", 91, "79.1°F", 51, "26.2°C"},
        {19, "Chiller On Temp", 110, "81.0°F", 61, "27.2°C"},
        {20, "Chiller Off Temp", 85, "78.5°F", 47, "25.8°C"},
    };
    for (const TemperatureDefault& c : cases) {
        SCOPED_TRACE(c.label);
        const MemoryLocation& f = fahrenheit.rows()[c.row];
        const MemoryLocation& k = celsius.rows()[c.row];
        EXPECT_EQ(f.label, c.label);
        EXPECT_TRUE(f.isTemperature());
        EXPECT_EQ(f.value, c.fahrenheitIndex);
        // The text comes from the list of the table's own unit, so index and table must belong
        // together; index 80 is 78.0 degrees in one table, but 44 is needed for 25.5 in the other.
        EXPECT_EQ(fahrenheit.ListOf(f).EntryText(f.value), c.fahrenheitText);
        EXPECT_EQ(k.value, c.celsiusIndex);
        EXPECT_EQ(celsius.ListOf(k).EntryText(k.value), c.celsiusText);
    }
    // Exactly those five rows are temperatures, and number rows keep one default.
    int temperatures = 0;
    for (std::size_t i = 0; i < fahrenheit.rows().size(); ++i) {
        // The bool adds 1 for a temperature row and 0 for a number row.
        temperatures += fahrenheit.rows()[i].isTemperature();
        if (!fahrenheit.rows()[i].isTemperature()) {
            EXPECT_EQ(fahrenheit.rows()[i].value, celsius.rows()[i].value) << i;
        }
    }
    EXPECT_EQ(temperatures, 5);
}

// The expected shape of one list. Entries are a tenth of a degree apart, so the last one is base +
// count - 1: 800 + 1201 - 1 = 2000, shown as 200.0°F.
struct ListCase {
    MemoryTemperature kind;
    TemperatureUnit unit;
    int count;
    int base;
    const char* first;
    const char* last;
};

TEST(TemperatureList, FourListsWithTheirEntries) {
    const ListCase cases[] = {
        {MemoryTemperature::Overheat, TemperatureUnit::Fahrenheit, 1201, 800, "80.0°F", "200.0°F"},
        {MemoryTemperature::Overheat, TemperatureUnit::Celsius, 668, 266, "26.6°C", "93.3°C"},
        {MemoryTemperature::HeaterChiller, TemperatureUnit::Fahrenheit, 201, 700, "70.0°F",
         "90.0°F"},
        {MemoryTemperature::HeaterChiller, TemperatureUnit::Celsius, 113, 211, "21.1°C", "32.3°C"},
    };
    for (const ListCase& c : cases) {
        // The first text differs in the four cases, so it is enough to tell which one failed.
        SCOPED_TRACE(c.first);
        const TemperatureList list = TemperatureListFor(c.kind, c.unit);
        EXPECT_EQ(list.count, c.count);
        EXPECT_EQ(list.base, c.base);
        const std::vector<std::string> texts = list.EntryTexts();
        // Guards front() and back(), which need at least one entry.
        ASSERT_EQ(texts.size(), static_cast<std::size_t>(c.count));
        EXPECT_EQ(texts.front(), c.first);
        EXPECT_EQ(texts.back(), c.last);
        // Valid indexes run from 0 to count - 1; the checks sit on both edges and one step outside
        // them.
        EXPECT_TRUE(list.Contains(c.count - 1));
        EXPECT_FALSE(list.Contains(c.count));
        EXPECT_FALSE(list.Contains(-1));
    }
    // An entry inside the list: 266 + 9 = 275 tenths.
    EXPECT_EQ(
        TemperatureListFor(MemoryTemperature::Overheat, TemperatureUnit::Celsius).EntryTexts()[9],
        "27.5°C");
}

TEST(MemoryTable, SavedValuesComeBackByWriteFunctionName) {
    MemorySettingsStore store;
    MemoryTable saved(LibraryGeneration::V09x, TemperatureUnit::Fahrenheit);
    for (std::size_t i = 0; i < saved.rows().size(); ++i) {
        // Gives the rows different values, 1 for row 0 up to 61 * 3 + 1 = 184 for row 61, so two
        // rows that swapped keys would show. Some lie above the row's max (RF Mode gets 124, its
        // max is 9), so the round trip also needs Save and Load not to clamp.
        saved.rows()[i].value = static_cast<int>(i) * 3 + 1;
    }
    ASSERT_TRUE(saved.Save(store));
    EXPECT_EQ(store.values().at("Internal Memory").size(), 62u);
    // The fallback -1 is not among the saved values, so a missing key cannot pass for a stored
    // one.
    EXPECT_EQ(store.ReadInt("Internal Memory", "MHOnHour_write", -1), 1);
    EXPECT_EQ(store.ReadInt("Internal Memory", "PWMSlopeDuration5_write", -1), 184);

    // Loaded in the other unit on purpose: the list index is stored, not the temperature. Overheat
    // Temp comes back as 43, which is 84.3°F in the saved table and 30.9°C in this one.
    MemoryTable loaded(LibraryGeneration::V09x, TemperatureUnit::Celsius);
    loaded.Load(store);
    for (std::size_t i = 0; i < loaded.rows().size(); ++i) {
        EXPECT_EQ(loaded.rows()[i].value, saved.rows()[i].value) << loaded.rows()[i].label;
    }
}

TEST(MemoryTable, OldGenerationUsesOnlyItsRowsAndBadValuesReadAsDefaults) {
    MemorySettingsStore store;
    store.WriteInt("Internal Memory", "RFDuration_write", 77);
    store.WriteString("Internal Memory", "MHOnHour_write", "12");  // the wrong kind
    // An index before the start of the list, but of the right kind.
    store.WriteInt("Internal Memory", "OverheatTemp_write", -40);
    MemoryTable table(LibraryGeneration::V08x, TemperatureUnit::Fahrenheit);
    table.Load(store);
    EXPECT_EQ(table.rows()[43].value, 77);
    // The string "12" is not read as a number, so the row keeps its default of 8.
    EXPECT_EQ(table.rows()[0].value, 8);
    // Load does not check an index against its list, so -40 stays as it is.
    EXPECT_EQ(table.rows()[14].value, -40);
    // StoredValue adds the list's base to the index even outside the list: 800 - 40 = 760.
    EXPECT_EQ(table.StoredValue(table.rows()[14]), 760);

    // A second store, so the count below covers only what Save wrote and not the values put in by
    // hand above.
    MemorySettingsStore saved;
    ASSERT_TRUE(table.Save(saved));
    EXPECT_EQ(saved.values().at("Internal Memory").size(), 44u);
    // This key belongs to a row that only V09x has; reading the fallback shows that Save left it
    // out.
    EXPECT_EQ(saved.ReadInt("Internal Memory", "PWMSlopeStart0_write", -1), -1);
}

}  // namespace
