// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

// What a step does at an end of the range: wrap to the other end, or stop there.
enum class StepEnds { Wrap, Stop };

// Which way a step goes.
enum class StepDirection { Up, Down };

// One step of an up-down control over low..high. A value outside the range
// steps to the nearer end; at an end the value wraps to the other end or
// stays, as ends says.
int UpDownStep(long long value, int low, int high, StepEnds ends, StepDirection direction);
