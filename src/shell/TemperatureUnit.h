// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

// The unit the controller shows and the sketches write temperatures in.
enum class TemperatureUnit { Fahrenheit, Celsius };
