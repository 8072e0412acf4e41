#pragma once

// One step of an up-down control over low..high. A value outside the range
// steps to the nearer end; at an end the value wraps to the other end when
// wrap is set and stays otherwise.
int UpDownStep(long long value, int low, int high, bool wrap, bool up);
