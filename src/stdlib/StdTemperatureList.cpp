// SPDX-License-Identifier: GPL-3.0-or-later
#include "stdlib/StdTemperatureList.h"

#include <cmath>

namespace {

// Every step of the conversion keeps only single precision.
float Single(double value) {
    // The cast rounds to the nearest float, so calling it after a step discards the extra digits
    // the double held. Leaving a call out could move a result that sits near a whole tenth to the
    // neighbouring list position.
    return static_cast<float>(value);
}

}  // namespace

TemperatureList StdTemperatureListFor(StdTemperature which, TemperatureUnit unit) {
    return TemperatureListFor(which == StdTemperature::Overheat ? MemoryTemperature::Overheat
                                                                : MemoryTemperature::HeaterChiller,
                              unit);
}

int ConvertTemperaturePosition(int position, TemperatureUnit to) {
    const bool toFahrenheit = to == TemperatureUnit::Fahrenheit;
    const int fromBase = toFahrenheit ? kHeaterChillerBaseCelsius : kHeaterChillerBaseFahrenheit;
    const int toBase = toFahrenheit ? kHeaterChillerBaseFahrenheit : kHeaterChillerBaseCelsius;
    // The bases are in tenths of a degree, so the sum is the temperature in tenths. A Celsius sum
    // of 250 gives 25 degrees, then 77 Fahrenheit, then 770 tenths, from which the Fahrenheit base
    // is taken.
    const float sum = Single(static_cast<double>(position) + fromBase);
    const float degrees = Single(static_cast<double>(sum) / 10);
    const float converted = toFahrenheit ? Single(static_cast<double>(degrees) * 9 / 5 + 32)
                                         : Single((static_cast<double>(degrees) - 32) * 5 / 9);
    const float tenths = Single(10 * static_cast<double>(converted));
    // Fractions of a tenth are cut off, not rounded, so converting there and back can lose a step:
    // 78.5 F becomes 25.8 C, which returns as 78.4 F.
    const double result = std::trunc(static_cast<double>(tenths)) - toBase;
    // No list comes near the limits of int; such a result lies outside them all.
    if (result < -1e9 || result > 1e9) {
        // The test is made on the double because casting a value outside the range of int is
        // undefined.
        return kNoSelection;
    }
    return static_cast<int>(result);
}
