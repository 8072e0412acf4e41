// SPDX-License-Identifier: GPL-3.0-or-later
#include "memory/TemperatureList.h"

// Turns list indexes into temperature texts and picks the list for a kind of location and a unit.
// Texts are built from the entry's tenths, so base and unit must belong together.
std::string TemperatureList::EntryText(int index) const {
    // Formatted from whole tenths, so the text never depends on the locale.
    const long long tenths = Tenths(index);
    // The sign is kept apart because -5 / 10 is 0 and would lose it; -5 tenths gives "-0.5".
    const long long magnitude = tenths < 0 ? -tenths : tenths;
    std::string text = tenths < 0 ? "-" : "";
    text += std::to_string(magnitude / 10) + "." + std::to_string(magnitude % 10);
    text += "\xC2\xB0";  // the degree sign
    text += unit == TemperatureUnit::Celsius ? "C" : "F";
    return text;
}

std::vector<std::string> TemperatureList::EntryTexts() const {
    std::vector<std::string> texts;
    texts.reserve(static_cast<std::size_t>(count));
    for (int i = 0; i < count; ++i) {
        texts.push_back(EntryText(i));
    }
    return texts;
}

TemperatureList TemperatureListFor(MemoryTemperature kind, TemperatureUnit unit) {
    const bool celsius = unit == TemperatureUnit::Celsius;
    switch (kind) {
        case MemoryTemperature::Overheat:
            // The last Fahrenheit entry is 800 + 1200 = 2000 tenths, 200.0°F.
            return celsius ? TemperatureList{266, 668, unit} : TemperatureList{800, 1201, unit};
        case MemoryTemperature::HeaterChiller:
            return celsius ? TemperatureList{kHeaterChillerBaseCelsius, 113, unit}
                           : TemperatureList{kHeaterChillerBaseFahrenheit, 201, unit};
        case MemoryTemperature::None:
            break;
    }
    // An empty list, for which Contains is false at every index.
    return TemperatureList{0, 0, unit};
}
