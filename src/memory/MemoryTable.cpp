// SPDX-License-Identifier: GPL-3.0-or-later
#include "memory/MemoryTable.h"

#include <array>

#include "shell/SettingsStore.h"

namespace {

using enum MemoryTemperature;

// One location of the table: a number location has the same default in both
// units; a temperature location's defaults are indexes into its lists.
struct Definition {
    std::string_view label;
    std::string_view writeFunction;
    // Zero for the temperature locations, whose range comes from the length of their list instead.
    int max;
    // For a temperature location this is an index, not a temperature. Overheat's 700 on a list
    // that starts at 800 tenths is 1500 tenths, 150.0°F.
    int fahrenheitDefault;
    // Counted from the Celsius list's own start, so it differs from the Fahrenheit index for about
    // the same temperature: Overheat's 389 on a base of 266 is 655 tenths, 65.5°C.
    int celsiusDefault;
    // Defaults to None so that number locations can leave it out.
    MemoryTemperature temperature = None;
};

// The order matters: the 0.8.x generation uses the first 44 entries, up to RF Duration, so the
// expansion channel slopes after it belong to 0.9.x alone. An entry inserted earlier would push
// another one out of the 0.8.x set. The write function's name is also the settings key, so
// changing one loses touch with the value saved under the old name.
constexpr std::array<Definition, kMemoryLocationCount> kDefinitions{{
    {"MH On Hour", "MHOnHour_write", 23, 8, 8},
    {"MH On Minute", "MHOnMinute_write", 59, 0, 0},
    {"MH Off Hour", "MHOffHour_write", 23, 15, 15},
    {"MH Off Minute", "MHOffMinute_write", 59, 0, 0},
    {"StdLights On Hour", "StdLightsOnHour_write", 23, 8, 8},
    {"StdLights On Minute", "StdLightsOnMinute_write", 59, 0, 0},
    {"StdLights Off Hour", "StdLightsOffHour_write", 23, 15, 15},
    {"StdLights Off Minute", "StdLightsOffMinute_write", 59, 0, 0},
    {"Wavemaker 1 Timer", "WM1Timer_write", 21600, 200, 200},
    {"Wavemaker 2 Timer", "WM2Timer_write", 21600, 354, 354},
    {"Dosing Pump 1 Timer", "DP1Timer_write", 255, 10, 10},
    {"Dosing Pump 2 Timer", "DP2Timer_write", 255, 10, 10},
    {"Feeding Mode Timer", "FeedingTimer_write", 3600, 900, 900},
    {"LCD Timeout", "LCDTimer_write", 3600, 600, 600},
    {"Overheat Temp", "OverheatTemp_write", 0, 700, 389, Overheat},
    {"Daylight PWM Value", "LEDPWMDaylight_write", 100, 50, 50},
    {"Actinic PWM Value", "LEDPWMActinic_write", 100, 50, 50},
    {"Heater On Temp", "HeaterTempOn_write", 0, 80, 44, HeaterChiller},
    {"Heater Off Temp", "HeaterTempOff_write", 0, 91, 51, HeaterChiller},
    {"Chiller On Temp", "ChillerTempOn_write", 0, 110, 61, HeaterChiller},
    {"Chiller Off Temp", "ChillerTempOff_write", 0, 85, 47, HeaterChiller},
    {"ATO Timeout", "ATOTimeout_write", 255, 60, 60},
    {"PH Max value (PH10)", "PHMax_write", 1024, 840, 840},
    {"PH Min value (PH7)", "PHMin_write", 1024, 550, 550},
    {"MH Delay", "MHDelay_write", 255, 5, 5},
    {"Dosing Pump 1 On Hour", "DP1OnHour_write", 255, 20, 20},
    {"Dosing Pump 1 On Minute", "DP1OnMinute_write", 255, 0, 0},
    {"Dosing Pump 2 On Hour", "DP2OnHour_write", 255, 22, 22},
    {"Dosing Pump 2 On Minute", "DP2OnMinute_write", 255, 30, 30},
    {"ATO Hour Interval", "ATOHourInterval_write", 23, 0, 0},
    {"ATO High Hour Interval", "ATOHighHourInterval_write", 23, 0, 0},
    {"ATO High Timeout", "ATOHighTimeout_write", 255, 60, 60},
    {"Dosing Pump 1 Repeat Interval", "DP1RepeatInterval_write", 32767, 0, 0},
    {"Dosing Pump 2 Repeat Interval", "DP2RepeatInterval_write", 32767, 0, 0},
    {"Salinity Max", "SalMax_write", 32767, 2550, 2550},
    {"PWM Slope Daylight Start %", "PWMSlopeStartD_write", 100, 15, 15},
    {"PWM Slope Daylight End %", "PWMSlopeEndD_write", 100, 100, 100},
    {"PWM Slope Daylight Duration", "PWMSlopeDurationD_write", 255, 60, 60},
    {"PWM Slope Actinic Start %", "PWMSlopeStartA_write", 100, 15, 15},
    {"PWM Slope Actinic End %", "PWMSlopeEndA_write", 100, 100, 100},
    {"PWM Slope Actinic Duration", "PWMSlopeDurationA_write", 255, 60, 60},
    {"RF Mode", "RFMode_write", 9, 0, 0},
    {"RF Speed", "RFSpeed_write", 100, 100, 100},
    {"RF Duration", "RFDuration_write", 32767, 10, 10},
    {"PWM Slope Exp Ch 0 Start %", "PWMSlopeStart0_write", 100, 15, 15},
    {"PWM Slope Exp Ch 0 End %", "PWMSlopeEnd0_write", 100, 100, 100},
    {"PWM Slope Exp Ch 0 Duration", "PWMSlopeDuration0_write", 255, 60, 60},
    {"PWM Slope Exp Ch 1 Start %", "PWMSlopeStart1_write", 100, 15, 15},
    {"PWM Slope Exp Ch 1 End %", "PWMSlopeEnd1_write", 100, 100, 100},
    {"PWM Slope Exp Ch 1 Duration", "PWMSlopeDuration1_write", 255, 60, 60},
    {"PWM Slope Exp Ch 2 Start %", "PWMSlopeStart2_write", 100, 15, 15},
    {"PWM Slope Exp Ch 2 End %", "PWMSlopeEnd2_write", 100, 100, 100},
    {"PWM Slope Exp Ch 2 Duration", "PWMSlopeDuration2_write", 255, 60, 60},
    {"PWM Slope Exp Ch 3 Start %", "PWMSlopeStart3_write", 100, 15, 15},
    {"PWM Slope Exp Ch 3 End %", "PWMSlopeEnd3_write", 100, 100, 100},
    {"PWM Slope Exp Ch 3 Duration", "PWMSlopeDuration3_write", 255, 60, 60},
    {"PWM Slope Exp Ch 4 Start %", "PWMSlopeStart4_write", 100, 15, 15},
    {"PWM Slope Exp Ch 4 End %", "PWMSlopeEnd4_write", 100, 100, 100},
    {"PWM Slope Exp Ch 4 Duration", "PWMSlopeDuration4_write", 255, 60, 60},
    {"PWM Slope Exp Ch 5 Start %", "PWMSlopeStart5_write", 100, 15, 15},
    {"PWM Slope Exp Ch 5 End %", "PWMSlopeEnd5_write", 100, 100, 100},
    {"PWM Slope Exp Ch 5 Duration", "PWMSlopeDuration5_write", 255, 60, 60},
}};

}  // namespace

// Any generation other than V09x gets the shorter 0.8.x count.
std::size_t MemoryLocationsInUse(LibraryGeneration generation) {
    return generation == LibraryGeneration::V09x ? kMemoryLocationCount : kMemoryLocationCount08x;
}

// Builds the rows from the leading definitions, so row i is definition i in either generation.
// Saved values come in only with Load.
MemoryTable::MemoryTable(LibraryGeneration generation, TemperatureUnit unit)
    : generation_(generation), unit_(unit) {
    const std::size_t count = MemoryLocationsInUse(generation);
    rows_.reserve(count);
    for (std::size_t i = 0; i < count; ++i) {
        const Definition& d = kDefinitions[i];
        // The unit picks which default is copied. Heater On is 80 in Fahrenheit, 700 + 80 =
        // 78.0°F, and 44 in Celsius, 211 + 44 = 25.5°C. Number locations carry the same figure in
        // both columns.
        const int value = unit == TemperatureUnit::Celsius ? d.celsiusDefault : d.fahrenheitDefault;
        // Filled by position, so the values must stay in the order MemoryLocation expects.
        rows_.push_back({d.label, d.writeFunction, d.max, d.temperature, value});
    }
}

// The row's present value is the fallback, which is the default only while the table is as
// constructed. Loading over edited rows keeps the edit wherever nothing is saved.
void MemoryTable::Load(SettingsStore& store) {
    for (MemoryLocation& row : rows_) {
        row.value = store.ReadInt(kInternalMemorySection, row.writeFunction, row.value);
    }
}

// Walks the definitions rather than the rows, so it needs no table and names the 0.9.x locations
// even when the 0.8.x generation is in use.
StoredSectionRules MemoryTable::StoredRules() {
    StoredSectionRules rules{std::string(kInternalMemorySection), {}};
    for (const Definition& definition : kDefinitions) {
        rules.values.push_back({std::string(definition.writeFunction)});
    }
    return rules;
}

// Writes just the rows this table has; a 0.8.x table does not write the keys of the later
// locations. A temperature is saved as its list index, the form Load reads back, not as tenths.
bool MemoryTable::Save(SettingsStore& store) const {
    SettingsBatch batch(store);
    for (const MemoryLocation& row : rows_) {
        batch.WriteInt(kInternalMemorySection, row.writeFunction, row.value);
    }
    // The outcome of the writes is known only here, so the result must reach the caller.
    return batch.End();
}

// A number location gets the empty list, since its kind is None.
TemperatureList MemoryTable::ListOf(const MemoryLocation& row) const {
    return TemperatureListFor(row.temperature, unit_);
}

// Overheat at index 700 in Fahrenheit gives 800 + 700 = 1500, while an LCD Timeout of 600 stays
// 600.
long long MemoryTable::StoredValue(const MemoryLocation& row) const {
    return row.isTemperature() ? ListOf(row).Tenths(row.value) : row.value;
}
