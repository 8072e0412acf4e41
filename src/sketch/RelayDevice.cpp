// SPDX-License-Identifier: GPL-3.0-or-later
#include "sketch/RelayDevice.h"

// Describes the relay devices in one table and looks rows up by code. The rows stand in code order
// without gaps, so FindRelayDevice can turn a code into an index by subtraction instead of
// searching. A device added, removed or moved here must keep that match with the enum. The table
// is a function-local static, built on the first call, so the row pointers handed out stay valid
// while the program runs.
const std::array<RelayDeviceInfo, 14>& RelayDevices() {
    static const std::array<RelayDeviceInfo, 14> devices{{
        {RelayDevice::AlwaysOn, "Always ON", "Relay.On", "Relay.On"},
        {RelayDevice::MetalHalides, "Metal Halides", "MHLights", "MHLights"},
        {RelayDevice::StandardLights, "Standard Lights", "StandardLights", "StandardLights"},
        {RelayDevice::Heater, "Heater", "StandardHeater", "StandardHeater"},
        {RelayDevice::FanChiller, "Fan / Chiller", "StandardFan", "StandardFan"},
        {RelayDevice::Wavemaker1, "Wavemaker 1", "Wavemaker1", "Wavemaker1"},
        {RelayDevice::Wavemaker2, "Wavemaker 2", "Wavemaker2", "Wavemaker2"},
        {RelayDevice::DosingPump1, "Dosing Pump 1", "DosingPump1", "DosingPumpRepeat1"},
        {RelayDevice::DosingPump2, "Dosing Pump 2", "DosingPump2", "DosingPumpRepeat2"},
        {RelayDevice::DualATO, "Dual ATO", "StandardATO", "StandardATO"},
        {RelayDevice::SingleATOLow, "Single ATO Low", "SingleATOLow", "SingleATOLow"},
        {RelayDevice::SingleATOHigh, "Single ATO High", "SingleATOHigh", "SingleATOHigh"},
        {RelayDevice::DelayOn, "Delay ON (m)", "Relay.DelayedOn", "Relay.DelayedOn"},
        {RelayDevice::NotUsed, "Not Used", "", ""},
    }};
    return devices;
}

const RelayDeviceInfo* FindRelayDevice(RelayDevice code) {
    // DualATO is 343, and 343 - 334 = 9 is its row; a code of 400 gives 66, beyond the fourteen
    // rows, and yields nullptr.
    const std::int32_t index = ToCode(code) - ToCode(RelayDevice::AlwaysOn);
    if (index < 0 || index >= static_cast<std::int32_t>(RelayDevices().size())) {
        return nullptr;
    }
    return &RelayDevices()[static_cast<std::size_t>(index)];
}

std::string_view RelayDeviceText(RelayDevice code) {
    const RelayDeviceInfo* info = FindRelayDevice(code);
    return info ? info->boxText : std::string_view{};
}
