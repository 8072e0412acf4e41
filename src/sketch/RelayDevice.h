// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <array>
#include <cstdint>
#include <string_view>

// What is plugged into a relay port. The numbers are stored in the settings
// and are the ids of the device check boxes, so they never change. A port may
// hold a number that is none of these (read from the settings as it was).
enum class RelayDevice : std::int32_t {
    AlwaysOn = 334,
    MetalHalides = 335,
    StandardLights = 336,
    Heater = 337,
    FanChiller = 338,
    Wavemaker1 = 339,
    Wavemaker2 = 340,
    DosingPump1 = 341,
    DosingPump2 = 342,
    DualATO = 343,
    SingleATOLow = 344,
    SingleATOHigh = 345,
    DelayOn = 346,
    NotUsed = 347,
};

// One device: its box text and the library function that drives its port.
struct RelayDeviceInfo {
    RelayDevice code;
    std::string_view boxText;
    std::string_view functionName;        // empty for "Not Used"
    std::string_view repeatFunctionName;  // with DosingPumpIntervalSetup; else as functionName
};

// The fourteen devices in code order.
const std::array<RelayDeviceInfo, 14>& RelayDevices();

// The device's row, or nullptr for a code that is none of the fourteen.
const RelayDeviceInfo* FindRelayDevice(RelayDevice code);

// The device's box text; empty for an unknown code.
std::string_view RelayDeviceText(RelayDevice code);

constexpr std::int32_t ToCode(RelayDevice device) {
    return static_cast<std::int32_t>(device);
}
