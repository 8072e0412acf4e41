// SPDX-License-Identifier: GPL-3.0-or-later
#include "shell/UpDownStep.h"

#include <gtest/gtest.h>

namespace {

// Checks one step of an up-down control, up or down by one between low and high, where the end
// either stops the value or wraps it round to the other end.
constexpr StepEnds kWrap = StepEnds::Wrap;
constexpr StepEnds kStop = StepEnds::Stop;
constexpr StepDirection kUp = StepDirection::Up;
constexpr StepDirection kDown = StepDirection::Down;

struct StepCase {
    // Wider than the range's int, so that numbers far beyond it, such as 99999999999, reach the
    // function uncut.
    long long value;
    int low;
    int high;
    StepEnds ends;
    StepDirection direction;
    int expected;
};

class UpDownStepTest : public ::testing::TestWithParam<StepCase> {};

TEST_P(UpDownStepTest, StepsWithinTheRangeAndAtItsEnds) {
    const StepCase& c = GetParam();
    EXPECT_EQ(c.expected, UpDownStep(c.value, c.low, c.high, c.ends, c.direction));
}

// Values outside the range land on an end: 300 in 0 to 255 stepped down with kStop gives 255, not
// 299.
INSTANTIATE_TEST_SUITE_P(
    Cases, UpDownStepTest,
    ::testing::Values(StepCase{5, 1, 255, kStop, kUp, 6}, StepCase{5, 1, 255, kStop, kDown, 4},
                      StepCase{255, 1, 255, kStop, kUp, 255}, StepCase{1, 1, 255, kStop, kDown, 1},
                      StepCase{255, 0, 255, kWrap, kUp, 0}, StepCase{0, 0, 255, kWrap, kDown, 255},
                      StepCase{300, 0, 255, kWrap, kUp, 0},
                      StepCase{300, 0, 255, kStop, kDown, 255}, StepCase{-4, 1, 255, kStop, kUp, 1},
                      StepCase{99999999999LL, 0, 1440, kWrap, kDown, 1440},
                      StepCase{-99999999999LL, 0, 1440, kWrap, kDown, 1440}));

}  // namespace
