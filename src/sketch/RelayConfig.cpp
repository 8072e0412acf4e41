// SPDX-License-Identifier: GPL-3.0-or-later
#include "sketch/RelayConfig.h"

#include <algorithm>
#include <string>

#include "shell/SettingsStore.h"

namespace {

// Holds the device and delay of each port and the port mask of each mode, and moves them to and
// from the settings store. One table, kMasks, ties each mode to its field, stored name, default
// and label, so reset, load, save and the stored rules all loop over the same rows. Ports count
// from 1 while the arrays count from 0, hence the port - 1 throughout. The constructor sets all
// defaults, which Load then overwrites with what the store gives.
constexpr std::array<RelayDevice, RelayConfig::kPortCount> kDefaultDevices{
    RelayDevice::DualATO,    RelayDevice::StandardLights, RelayDevice::MetalHalides,
    RelayDevice::FanChiller, RelayDevice::Wavemaker1,     RelayDevice::Wavemaker2,
    RelayDevice::Heater,     RelayDevice::AlwaysOn,
};

// The pointer to member lets one row name a mask field without an object; this->*info.field then
// reaches it in the instance at hand.
struct MaskInfo {
    std::uint8_t RelayConfig::*field;
    std::string_view valueName;
    std::uint8_t defaultValue;
    std::string_view label;
};

// In RelayMode order.
constexpr std::array<MaskInfo, 4> kMasks{{
    {&RelayConfig::feedingMask, "FeedingModePorts", 0xB0, "Feeding Mode"},
    {&RelayConfig::waterChangeMask, "WaterChangeModePorts", 0xB0, "Water Change"},
    {&RelayConfig::overheatMask, "OverheatPorts", 0x04, "Overheat"},
    {&RelayConfig::lightsOnMask, "LightsOnPorts", 0x06, "Lights On"},
}};

std::string PortValue(std::string_view prefix, int port) {
    return std::string(prefix) + std::to_string(port);
}

}  // namespace

RelayConfig::RelayConfig() {
    ResetDevices();
    ResetMasks();
}

RelayDevice RelayConfig::device(int port) const {
    return ValidPort(port) ? devices_[port - 1] : RelayDevice::NotUsed;
}

std::int32_t RelayConfig::delay(int port) const {
    return ValidPort(port) ? delays_[port - 1] : 0;
}

void RelayConfig::SetDevice(int port, RelayDevice code) {
    if (ValidPort(port)) {
        devices_[port - 1] = code;
    }
}

void RelayConfig::SetDelay(int port, std::int32_t minutes) {
    if (ValidPort(port)) {
        delays_[port - 1] = minutes;
    }
}

// The mode's number is the row index, so kMasks must keep the order of RelayMode. The returned
// reference lets a caller change the mask in place.
std::uint8_t& RelayConfig::mask(RelayMode mode) {
    return this->*kMasks[static_cast<std::size_t>(mode)].field;
}

std::uint8_t RelayConfig::mask(RelayMode mode) const {
    return this->*kMasks[static_cast<std::size_t>(mode)].field;
}

RelayDevice RelayConfig::DefaultDevice(int port) {
    return ValidPort(port) ? kDefaultDevices[port - 1] : RelayDevice::NotUsed;
}

// Port p is bit p - 1: the feeding default 0xB0 is binary 10110000, bits 4, 5 and 7, so ports 5, 6
// and 8. In the default layout these hold the two wavemakers and an always-on device.
std::uint8_t RelayConfig::DefaultMask(RelayMode mode) {
    return kMasks[static_cast<std::size_t>(mode)].defaultValue;
}

void RelayConfig::ResetDevices() {
    devices_ = kDefaultDevices;
    delays_.fill(kDefaultDelay);
}

void RelayConfig::ResetMask(RelayMode mode) {
    mask(mode) = DefaultMask(mode);
}

void RelayConfig::ResetMasks() {
    for (const MaskInfo& info : kMasks) {
        this->*info.field = info.defaultValue;
    }
}

void RelayConfig::Load(SettingsStore& store) {
    for (const MaskInfo& info : kMasks) {
        const int value = store.ReadInt(kSection, info.valueName, info.defaultValue);
        // Only the low byte is kept: a stored 0x1B0 becomes 0xB0.
        this->*info.field = static_cast<std::uint8_t>(value & 0xFF);
    }
    for (int port = 1; port <= kPortCount; ++port) {
        // The code is not checked against the device list, so an unknown number survives a load
        // and is written back by Save. FindRelayDevice returns nullptr for it.
        devices_[port - 1] = static_cast<RelayDevice>(
            store.ReadInt(kSection, PortValue("Port", port), ToCode(DefaultDevice(port))));
        const int stored = store.ReadInt(kSection, PortValue("Delay", port), kDefaultDelay);
        // A stored value of 0 or below leaves the delay the port already had, which need not be
        // the default when Load runs on a changed object.
        if (stored > 0) {
            delays_[port - 1] = stored;
        }
    }
}

bool RelayConfig::Save(SettingsStore& store) const {
    // The writes are gathered in one batch, and its End gives the single result for the four masks
    // and the sixteen port values.
    SettingsBatch batch(store);
    for (const MaskInfo& info : kMasks) {
        batch.WriteInt(kSection, info.valueName, this->*info.field);
    }
    for (int port = 1; port <= kPortCount; ++port) {
        batch.WriteInt(kSection, PortValue("Port", port), ToCode(devices_[port - 1]));
        batch.WriteInt(kSection, PortValue("Delay", port), delays_[port - 1]);
    }
    return batch.End();
}

std::string_view RelayConfig::MaskValueName(RelayMode mode) {
    return kMasks[static_cast<std::size_t>(mode)].valueName;
}

std::string_view RelayConfig::ModeLabel(RelayMode mode) {
    return kMasks[static_cast<std::size_t>(mode)].label;
}

StoredSectionRules RelayConfig::StoredRules() {
    StoredSectionRules rules{std::string(kSection), {}};
    for (const MaskInfo& info : kMasks) {
        rules.values.push_back({std::string(info.valueName), StoredKind::Integer, 0, 0xFF});
    }
    for (int port = 1; port <= kPortCount; ++port) {
        rules.values.push_back({PortValue("Port", port)});
        // The minimum of 1 matches Load, which takes only delays above 0.
        rules.values.push_back({PortValue("Delay", port), StoredKind::Integer, 1});
    }
    return rules;
}

bool RelayConfig::IsPlaced(RelayDevice code) const {
    return std::find(devices_.begin(), devices_.end(), code) != devices_.end();
}

std::string_view RelayConfig::FunctionName(RelayDevice code, bool dosingRepeat) {
    const RelayDeviceInfo* info = FindRelayDevice(code);
    if (!info) {
        return {};
    }
    // The two names differ only for the dosing pumps, so the flag has no effect on other devices.
    return dosingRepeat ? info->repeatFunctionName : info->functionName;
}
