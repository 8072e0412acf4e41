// SPDX-License-Identifier: GPL-3.0-or-later
#include "stdlib/StdPageFields.h"

#include <gtest/gtest.h>

#include "support/ScriptedPrompter.h"

namespace {

// Checks how the texts and choices on the page become settings. Reading takes the numbers in
// order, storing each good one until the first bad one raises a warning and ends the read. Only
// when the numbers have passed do the switches, times, temperatures and unit follow, so a failed
// read can leave some numbers changed but nothing else. A second function names the first failing
// number without a message, and must agree with the read.
struct FieldCase {
    StdNumber field;
    const char* text;
    const char* message;  // nullptr when the text is taken
    int value;
};

TEST(StdPageFields, EachNumberIsCheckedAgainstItsRange) {
    // Blanks around a number and a leading plus are accepted. Text that is not one whole number
    // gets the general message, while a whole number out of range gets the message with the
    // limits. The long row of nines belongs to the second kind although it fits no int. The text
    // with percent signs must be handled as plain text.
    const FieldCase cases[] = {
        {StdNumber::MHDelay, "255", nullptr, 255},
        {StdNumber::MHDelay, " 12\t", nullptr, 12},
        {StdNumber::MHDelay, "+3", nullptr, 3},
        {StdNumber::MHDelay, "256", "Please enter an integer between 0 and 255.", 0},
        {StdNumber::MHDelay, "-1", "Please enter an integer between 0 and 255.", 0},
        {StdNumber::WM1Interval, "0", nullptr, 0},
        {StdNumber::WM1Interval, "21601", "Please enter an integer between 0 and 21600.", 0},
        {StdNumber::WM2Interval, "99999999999999999999999",
         "Please enter an integer between 0 and 21600.", 0},
        {StdNumber::Feeding, "3601", "Please enter an integer between 0 and 3600.", 0},
        {StdNumber::Screen, "", "Please enter an integer.", 0},
        {StdNumber::Screen, "12a", "Please enter an integer.", 0},
        {StdNumber::ATOTimeout, "-", "Please enter an integer.", 0},
        {StdNumber::ATOTimeout, "%s%n", "Please enter an integer.", 0},
        {StdNumber::ATOTimeout, "1 2", "Please enter an integer.", 0},
    };
    for (const FieldCase& c : cases) {
        SCOPED_TRACE(c.text);
        StdConfig config;
        // The other fields hold valid defaults, so only the field under test can fail.
        StdPageFields fields = PageFieldsOf(config);
        fields.numbers[static_cast<std::size_t>(c.field)] = c.text;
        ScriptedPrompter prompter;
        EXPECT_EQ(ReadPageFields(fields, config, prompter), c.message == nullptr);
        EXPECT_EQ(FirstFailingNumber(fields),
                  c.message ? std::optional<StdNumber>(c.field) : std::nullopt);
        if (c.message) {
            // Stops here if there is no message, since the next lines index the first one.
            ASSERT_EQ(prompter.shown().size(), 1u);
            EXPECT_EQ(prompter.shown()[0].text, c.message);
            EXPECT_EQ(prompter.shown()[0].icon, MessageIcon::Warning);
        } else {
            EXPECT_TRUE(prompter.shown().empty());
            EXPECT_EQ(config.number(c.field), c.value);
        }
    }
}

TEST(StdPageFields, ReadingStopsAtTheFirstBadNumber) {
    StdConfig config;
    StdPageFields fields;
    // The first two numbers are stored before "x" fails. The valid texts after it are not reached,
    // so 354, 900, 600 and 60 remain from the defaults.
    fields.numbers = {"10", "300", "x", "5", "6", "7"};
    fields.unit = TemperatureUnit::Celsius;
    fields.webBanner = true;
    ScriptedPrompter prompter;
    EXPECT_FALSE(ReadPageFields(fields, config, prompter));
    EXPECT_EQ(config.numbers, (std::array<int, kStdNumberCount>{10, 300, 354, 900, 600, 60}));
    EXPECT_EQ(config.unit, TemperatureUnit::Fahrenheit);
    EXPECT_FALSE(config.webBanner);

    // Correcting the text and reading into the same settings completes what the first read left
    // undone.
    fields.numbers[2] = "400";
    EXPECT_TRUE(ReadPageFields(fields, config, prompter));
    EXPECT_EQ(config.numbers, (std::array<int, kStdNumberCount>{10, 300, 400, 5, 6, 7}));
    EXPECT_TRUE(config.webBanner);
    // The unit read from the page carries the temperatures with it.
    EXPECT_EQ(config.unit, TemperatureUnit::Celsius);
    EXPECT_EQ(config.temperature(StdTemperature::HeaterOn), 44);
}

TEST(StdPageFields, TheFirstFailingNumberIsNamedWithoutAMessage) {
    StdPageFields fields = PageFieldsOf(StdConfig{});
    // Filled in a different order from the enum, to show that the answer goes by field order:
    // WM2Interval at index 2, then Screen at 4 and ATOTimeout at 5.
    fields.numbers[static_cast<std::size_t>(StdNumber::Screen)] = "3601";
    fields.numbers[static_cast<std::size_t>(StdNumber::WM2Interval)] = "";
    fields.numbers[static_cast<std::size_t>(StdNumber::ATOTimeout)] = "x";
    EXPECT_EQ(FirstFailingNumber(fields), StdNumber::WM2Interval);
    fields.numbers[static_cast<std::size_t>(StdNumber::WM2Interval)] = "0";
    EXPECT_EQ(FirstFailingNumber(fields), StdNumber::Screen);
}

TEST(StdPageFields, TimesAndListPositionsComeWithTheNumbers) {
    StdConfig config;
    StdPageFields fields = PageFieldsOf(config);
    fields.times = {{{6, 5}, {23, 59}, {0, 0}, {12, 30}}};
    // The lists still show Fahrenheit while Celsius has just been chosen.
    fields.temperatures = {80, 0, 200, kNoSelection, 1200};
    fields.unit = TemperatureUnit::Celsius;
    // ATOTimeout is the last number, so this failure comes as late as it can, and still no time or
    // temperature may have been taken.
    fields.numbers[static_cast<std::size_t>(StdNumber::ATOTimeout)] = "256";
    ScriptedPrompter prompter;
    EXPECT_FALSE(ReadPageFields(fields, config, prompter));
    EXPECT_EQ(config.time(StdLightTime::MHOn).hour, 8);
    EXPECT_EQ(config.temperatures, StdConfig::DefaultTemperatures(TemperatureUnit::Fahrenheit));

    fields.numbers[static_cast<std::size_t>(StdNumber::ATOTimeout)] = "60";
    // The positions are taken in the old unit first and converted afterwards. In the reverse
    // order, 80 would be kept as a Celsius position.
    EXPECT_TRUE(ReadPageFields(fields, config, prompter));
    for (std::size_t i = 0; i < kStdLightTimeCount; ++i) {
        EXPECT_EQ(config.times[i].hour, fields.times[i].hour);
        EXPECT_EQ(config.times[i].minute, fields.times[i].minute);
    }
    // Positions 80, 0 and 200 (78.0, 70.0 and 90.0 F) become 44, 0 and 111;
    // the overheat list converts with the heater/chiller bases too.
    EXPECT_EQ(config.temperatures,
              (std::array<int, kStdTemperatureCount>{44, 0, 111, kNoSelection, 666}));
    // The page now shows the converted positions in the new unit, so reading it again would not
    // convert them twice.
    EXPECT_EQ(PageFieldsOf(config).temperatures, config.temperatures);
}

}  // namespace
