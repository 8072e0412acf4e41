// SPDX-License-Identifier: GPL-3.0-or-later
#include "shell/UpDownStep.h"

// The range tests come before the cast, so it cannot truncate and the step cannot overflow. For
// 0..59, Up from 59 gives 0 with Wrap and 59 with Stop.
int UpDownStep(long long value, int low, int high, StepEnds ends, StepDirection direction) {
    const bool wrap = ends == StepEnds::Wrap;
    if (direction == StepDirection::Up) {
        if (value < low) {
            return low;
        }
        if (value >= high) {
            return wrap ? low : high;
        }
        return static_cast<int>(value) + 1;
    }
    if (value > high) {
        return high;
    }
    if (value <= low) {
        return wrap ? high : low;
    }
    return static_cast<int>(value) - 1;
}
