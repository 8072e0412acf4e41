// SPDX-License-Identifier: GPL-3.0-or-later
#include "memory/InternalMemoryValues.h"

#include <filesystem>

#include <gtest/gtest.h>

#include "support/CaseName.h"
#include "support/CrlfText.h"
#include "support/TestServices.h"

namespace fs = std::filesystem;

namespace {

// Row numbers in the memory table, used both to select a location and to look up its value. They
// depend on the order of the table's rows.
constexpr std::size_t kOverheat = 14;
constexpr std::size_t kHeaterOn = 17;

class InternalMemoryValuesTest : public ::testing::Test, protected TestServices {
protected:
    InternalMemoryValuesTest() : TestServices(FixedClock(2012, 1, 29, 14, 5)) {}

    // Stands for opening the page: the table takes its values from the store first and is then
    // moved into the object. Later changes to the store need another call to be seen.
    InternalMemoryValues Open(TemperatureUnit unit = TemperatureUnit::Fahrenheit,
                              LibraryGeneration generation = LibraryGeneration::V09x) {
        MemoryTable table(generation, unit);
        table.Load(store);
        return InternalMemoryValues(std::move(table));
    }

    // Builds a new context for the call, so a clock or setting changed by a test beforehand takes
    // effect.
    GenerationResult Generate(InternalMemoryValues& values, const ShownValue& shown,
                              CustomColors colors = CustomColors::Off) {
        GenerationContext context = Context();
        return values.Generate(shown, colors, context);
    }
};

TEST_F(InternalMemoryValuesTest, OpensOnTheFirstLocationWithTheSavedValues) {
    store.WriteInt("Internal Memory", "MHOnHour_write", 6);
    // The older generation has the shorter table: 44 rows ending in "RF Duration". The last line
    // of the test checks that the default generation ends differently.
    const InternalMemoryValues values = Open(TemperatureUnit::Fahrenheit, LibraryGeneration::V08x);
    const std::vector<std::string> labels = values.Labels();
    ASSERT_EQ(labels.size(), 44u);
    EXPECT_EQ(labels.back(), "RF Duration");
    EXPECT_EQ(values.shownRow(), 0u);
    const MemoryValueView view = values.View();
    // The first row is a number row, so it has field text and a maximum but no list entries.
    EXPECT_FALSE(view.temperature);
    EXPECT_EQ(view.max, 23);
    EXPECT_EQ(view.fieldText, "6");
    EXPECT_TRUE(view.entries.empty());
    // Empty until a sketch has been generated; Launch depends on this.
    EXPECT_EQ(values.sketch().path, "");
    EXPECT_EQ(Open().Labels().back(), "PWM Slope Exp Ch 5 Duration");
}

struct ViewCase {
    const char* name;
    TemperatureUnit unit;
    std::size_t row;
    // Since -1 means that nothing is saved, a saved value of -1 cannot be expressed here. The
    // negative case uses -7.
    int saved;  // -1: nothing saved
    std::size_t entries;
    const char* first;
    const char* last;
    // Index into the list of the unit, not a temperature; -1 means no entry is selected.
    int selected;
};

class TemperatureView : public InternalMemoryValuesTest,
                        public ::testing::WithParamInterface<ViewCase> {};

TEST_P(TemperatureView, ShowsTheListOfTheUnit) {
    const ViewCase& c = GetParam();
    if (c.saved != -1) {
        // The key is taken from the row itself, so the value is stored under the name that Load
        // will look for.
        store.WriteInt("Internal Memory",
                       MemoryTable(LibraryGeneration::V09x, c.unit).rows()[c.row].writeFunction,
                       c.saved);
    }
    InternalMemoryValues values = Open(c.unit);
    // Select first stores the shown value into the row being left, here "8" into row 0, and then
    // moves on to the requested row.
    values.Select(c.row, {"8", -1});
    const MemoryValueView view = values.View();
    EXPECT_TRUE(view.temperature);
    ASSERT_EQ(view.entries.size(), c.entries);
    EXPECT_EQ(view.entries.front(), c.first);
    EXPECT_EQ(view.entries.back(), c.last);
    EXPECT_EQ(view.selected, c.selected);
}

// Entries are 0.1 degrees apart. Overheat index 700 is 80.0 + 70.0 = 150.0°F, and index 389 of the
// Celsius list is 26.6 + 38.9 = 65.5°C. A saved 1000 fits the 1201 Fahrenheit entries but not the
// 668 Celsius ones, so nothing is selected.
INSTANTIATE_TEST_SUITE_P(
    InternalMemoryValues, TemperatureView,
    ::testing::Values(ViewCase{"OverheatFahrenheit", TemperatureUnit::Fahrenheit, kOverheat, -1,
                               1201, "80.0°F", "200.0°F", 700},
                      ViewCase{"OverheatCelsius", TemperatureUnit::Celsius, kOverheat, -1, 668,
                               "26.6°C", "93.3°C", 389},
                      ViewCase{"HeaterCelsius", TemperatureUnit::Celsius, kHeaterOn, -1, 113,
                               "21.1°C", "32.3°C", 44},
                      ViewCase{"FahrenheitIndexBeyondCelsiusList", TemperatureUnit::Celsius,
                               kOverheat, 1000, 668, "26.6°C", "93.3°C", -1},
                      ViewCase{"NegativeIndex", TemperatureUnit::Fahrenheit, kHeaterOn, -7, 201,
                               "70.0°F", "90.0°F", -1}),
    CaseName());

struct TakeOverCase {
    const char* name;
    std::size_t row;
    // Field text first, then the list index. Which of the two counts depends on the kind of row
    // being shown.
    ShownValue shown;
    int expected;
};

class TakeOver : public InternalMemoryValuesTest,
                 public ::testing::WithParamInterface<TakeOverCase> {};

TEST_P(TakeOver, StoresTheShownValueIntoTheShownRow) {
    const TakeOverCase& c = GetParam();
    InternalMemoryValues values = Open();
    values.Select(c.row, {"8", -1});
    values.TakeOver(c.shown);
    EXPECT_EQ(values.table().rows()[c.row].value, c.expected);
    // Taking a value over changes the table in memory; the store is left alone until a save.
    EXPECT_FALSE(store.written());
}

// Number rows read the text: anything that is not entirely a number within range becomes 0, so
// "12abc" gives 0 and not 12, while 300 is kept although the maximum is 23. Temperature rows read
// the index: the heater list has 201 entries, so 201 is one past the end and the default 80 stays.
INSTANTIATE_TEST_SUITE_P(
    InternalMemoryValues, TakeOver,
    ::testing::Values(TakeOverCase{"Number", 0, {"12", -1}, 12},
                      TakeOverCase{"AboveMaxIsKept", 0, {"300", -1}, 300},
                      TakeOverCase{"Negative", 0, {"-4", -1}, -4},
                      TakeOverCase{"Blanks", 0, {" 7 ", -1}, 7},
                      TakeOverCase{"Empty", 0, {"", -1}, 0},
                      TakeOverCase{"NotANumber", 0, {"abc", -1}, 0},
                      TakeOverCase{"TrailingLetters", 0, {"12abc", -1}, 0},
                      TakeOverCase{"TooLarge", 0, {"99999999999", -1}, 0},
                      TakeOverCase{"NumberRowIgnoresSelection", 0, {"5", 3}, 5},
                      TakeOverCase{"TemperatureTakesIndex", kOverheat, {"", 12}, 12},
                      TakeOverCase{"TemperatureIgnoresField", kHeaterOn, {"300", 0}, 0},
                      TakeOverCase{"NoSelectionKeepsValue", kHeaterOn, {"", -1}, 80},
                      TakeOverCase{"SelectionBeyondListKeepsValue", kHeaterOn, {"", 201}, 80}),
    CaseName());

TEST_F(InternalMemoryValuesTest, TypedValueIsThereWhenTheLocationIsShownAgain) {
    InternalMemoryValues values = Open();
    // The shown row is still row 0, so the 300 goes there and not into the overheat row.
    values.Select(kOverheat, {"300", -1});
    EXPECT_EQ(values.shownRow(), kOverheat);
    // Now the overheat row is being left, so index 5 is stored in it.
    values.Select(0, {"", 5});
    EXPECT_EQ(values.View().fieldText, "300");
    values.Select(kOverheat, {"300", -1});
    EXPECT_EQ(values.View().selected, 5);
    // The value is taken over before the row number is checked: the overheat row gets 6 although
    // the selection does not move.
    values.Select(99, {"", 6});  // no such location: the shown one stays
    EXPECT_EQ(values.shownRow(), kOverheat);
    EXPECT_EQ(values.table().rows()[kOverheat].value, 6);
}

TEST_F(InternalMemoryValuesTest, ClosingWithoutGenerateKeepsTheSavedValues) {
    store.WriteInt("Internal Memory", "MHOnHour_write", 6);
    {
        InternalMemoryValues values = Open();
        values.Select(kOverheat, {"12", -1});
        values.Select(0, {"", 3});
    }
    EXPECT_EQ(store.values().at("Internal Memory").size(), 1u);
    const InternalMemoryValues reopened = Open();
    EXPECT_EQ(reopened.View().fieldText, "6");
    // The 12 and the 3 are both gone. Row 14 had nothing saved, so it is back at its default of
    // 700.
    EXPECT_EQ(reopened.table().rows()[kOverheat].value, 700);
}

TEST(StepValue, WrapsAroundAtEitherEnd) {
    constexpr StepDirection up = StepDirection::Up;
    constexpr StepDirection down = StepDirection::Down;
    struct Case {
        int value, max;
        // Values outside the range do not step by one: going up leads to 0 and going down to the
        // maximum, from 300 as well as from -3.
        StepDirection direction;
        int expected;
    } cases[] = {{9, 9, up, 0},   {0, 9, down, 9},    {4, 9, up, 5},
                 {4, 9, down, 3}, {300, 23, up, 0},   {300, 23, down, 23},
                 {-3, 23, up, 0}, {-3, 23, down, 23}, {0, 21600, down, 21600}};
    for (const Case& c : cases) {
        EXPECT_EQ(StepValue(c.value, c.max, c.direction), c.expected)
            << c.value << (c.direction == up ? " up" : " down") << " in 0.." << c.max;
    }
}

struct PolicyCase {
    const char* name;
    SavePolicy policy;
    bool asked;
    // Has a meaning only if the question is asked; the cases without a question leave it false.
    bool answer;
    bool saved;
};

class GeneratePolicy : public InternalMemoryValuesTest,
                       public ::testing::WithParamInterface<PolicyCase> {};

TEST_P(GeneratePolicy, WritesThenSavesAsThePolicySays) {
    const PolicyCase& c = GetParam();
    settings.RegistrySavePrompt = c.policy;
    // Without an Arduino installation the result must not offer the launch, which is checked
    // further down.
    arduino.ArduinoFound = false;
    if (c.asked) {
        // The question is scripted for the Ask policy alone.
        prompter.ExpectQuestion("Do you want to save these settings?", c.answer);
    }
    InternalMemoryValues values = Open();
    const GenerationResult result = Generate(values, {"300", -1});
    ASSERT_TRUE(result.written);
    // The name comes from the fixed clock: 01/29/2012 14:05 gives 012912_1405.
    EXPECT_EQ(result.status, "Success, Generated Memory_012912_1405.ino");
    EXPECT_EQ(values.sketch().path, InSketchbook("Memory_012912_1405/Memory_012912_1405.ino"));
    EXPECT_EQ(result.sketch.path, values.sketch().path);
    EXPECT_EQ(result.files, std::vector<std::string>{values.sketch().path});
    // The 300 reaches the sketch unchanged, although it lies above the maximum of 23 for this
    // location.
    EXPECT_NE(
        ReadFile(values.sketch().path).find(Crlf("    InternalMemory.MHOnHour_write(300);\n")),
        std::string::npos);
    EXPECT_FALSE(result.showLaunch);
    EXPECT_EQ(store.written(), c.saved);
    if (c.saved) {
        // A save writes the whole table of 62 rows and not just the changed one, so untouched
        // defaults such as 700 end up in the store too.
        EXPECT_EQ(store.values().at("Internal Memory").size(), 62u);
        EXPECT_EQ(store.ReadInt("Internal Memory", "MHOnHour_write", -1), 300);
        EXPECT_EQ(store.ReadInt("Internal Memory", "OverheatTemp_write", -1), 700);
    }
}

INSTANTIATE_TEST_SUITE_P(
    InternalMemoryValues, GeneratePolicy,
    ::testing::Values(PolicyCase{"Always", SavePolicy::Always, false, false, true},
                      PolicyCase{"AskYes", SavePolicy::Ask, true, true, true},
                      PolicyCase{"AskNo", SavePolicy::Ask, true, false, false},
                      PolicyCase{"Never", SavePolicy::Never, false, false, false}),
    CaseName());

TEST_F(InternalMemoryValuesTest, LaunchStartsTheIdeOnTheGeneratedSketch) {
    InternalMemoryValues values = Open();
    // With an empty sketch path this neither starts a program nor shows a message.
    values.Launch(arduino, launcher, prompter);  // nothing generated yet
    EXPECT_TRUE(launcher.starts.empty());
    ASSERT_TRUE(Generate(values, {"8", -1}, CustomColors::On).showLaunch);
    values.Launch(arduino, launcher, prompter);
    ASSERT_EQ(launcher.starts.size(), 1u);
    EXPECT_EQ(launcher.starts[0].program, arduino.ideProgram);
    EXPECT_EQ(launcher.starts[0].arguments, std::vector<std::string>{values.sketch().path});
    EXPECT_EQ(launcher.starts[0].workingFolder, arduino.paths.IdeFolder);
    EXPECT_TRUE(prompter.shown().empty());

    // The installation is checked again at launch, even though a sketch exists by now. A message
    // appears and the number of starts stays at 1.
    arduino.ArduinoFound = false;
    values.Launch(arduino, launcher, prompter);
    EXPECT_EQ(launcher.starts.size(), 1u);
    EXPECT_EQ(prompter.messages(),
              std::vector<std::string>{"Arduino not installed, unable to launch"});
}

TEST_F(InternalMemoryValuesTest, FailedGenerateKeepsTheLastSuccessAndSavesNothing) {
    // With this policy a save would happen without a question, so an unchanged number of writes
    // shows that the failure prevented it.
    settings.RegistrySavePrompt = SavePolicy::Always;
    // One minute earlier than the second attempt, so the two sketches get different names and the
    // folder created below blocks just the second.
    clock = FixedClock(2012, 1, 29, 14, 4);
    InternalMemoryValues values = Open();
    ASSERT_TRUE(Generate(values, {"8", -1}).written);
    // A copy, to compare with after the failed attempt.
    const SketchName first = values.sketch();
    const std::size_t savedWrites = store.writes.size();

    clock = FixedClock(2012, 1, 29, 14, 5);
    // A folder at the path of the sketch file makes the write fail.
    fs::create_directories(InSketchbook("Memory_012912_1405/Memory_012912_1405.ino"));
    const GenerationResult failed = Generate(values, {"9", -1});
    EXPECT_FALSE(failed.written);
    EXPECT_EQ(failed.status, "");
    EXPECT_FALSE(failed.showLaunch);
    EXPECT_TRUE(failed.files.empty());
    ASSERT_EQ(prompter.messages().size(), 1u);
    EXPECT_TRUE(prompter.messages()[0].starts_with("Unable to generate file:\n\n"));
    EXPECT_EQ(store.writes.size(), savedWrites) << "nothing saved after the failure";
    // The earlier sketch stays current, so Launch would still open the one that was written.
    EXPECT_EQ(values.sketch().path, first.path);
    EXPECT_EQ(values.table().rows()[0].value, 9);  // taken over before the write
}

}  // namespace
