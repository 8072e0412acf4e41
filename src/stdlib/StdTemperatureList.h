// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include "memory/TemperatureList.h"
#include "shell/TemperatureUnit.h"

// The five temperature choices of the Standard Libraries page.
enum class StdTemperature { HeaterOn, HeaterOff, ChillerOn, ChillerOff, Overheat };
inline constexpr int kStdTemperatureCount = 5;

// The position a list holds when nothing is selected.
inline constexpr int kNoSelection = -1;

// The heater/chiller list of the unit, or its overheat list for
// StdTemperature::Overheat (the same lists as the internal memory's).
TemperatureList StdTemperatureListFor(StdTemperature which, TemperatureUnit unit);

// A position moved to the list of the other unit, the way the page converts
// all five lists (always with the heater/chiller bases). The result may lie
// outside the new list. to is the unit converted to.
int ConvertTemperaturePosition(int position, TemperatureUnit to);
