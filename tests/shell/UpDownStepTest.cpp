#include "shell/UpDownStep.h"

#include <gtest/gtest.h>

namespace {

struct StepCase {
    long long value;
    int low;
    int high;
    bool wrap;
    bool up;
    int expected;
};

class UpDownStepTest : public ::testing::TestWithParam<StepCase> {};

TEST_P(UpDownStepTest, StepsWithinTheRangeAndAtItsEnds) {
    const StepCase& c = GetParam();
    EXPECT_EQ(c.expected, UpDownStep(c.value, c.low, c.high, c.wrap, c.up));
}

INSTANTIATE_TEST_SUITE_P(
    Cases, UpDownStepTest,
    ::testing::Values(StepCase{5, 1, 255, false, true, 6}, StepCase{5, 1, 255, false, false, 4},
                      StepCase{255, 1, 255, false, true, 255}, StepCase{1, 1, 255, false, false, 1},
                      StepCase{255, 0, 255, true, true, 0}, StepCase{0, 0, 255, true, false, 255},
                      StepCase{300, 0, 255, true, true, 0},
                      StepCase{300, 0, 255, false, false, 255},
                      StepCase{-4, 1, 255, false, true, 1},
                      StepCase{99999999999LL, 0, 1440, true, false, 1440},
                      StepCase{-99999999999LL, 0, 1440, true, false, 1440}));

}  // namespace
