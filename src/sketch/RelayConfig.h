// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <array>
#include <cstdint>
#include <string_view>

#include "shell/StoredValue.h"
#include "sketch/RelayDevice.h"

class SettingsStore;

// The four controller modes that toggle a set of ports.
enum class RelayMode { Feeding = 0, WaterChange = 1, Overheat = 2, LightsOn = 3 };

// What is plugged into each of the main relay's eight ports, the delay of a
// late-switched port, and the ports each mode toggles. Ports are numbered 1
// to 8; in a mask bit 0 is port 1.
class RelayConfig {
public:
    static constexpr int kPortCount = 8;
    static constexpr std::int32_t kDefaultDelay = 5;
    static constexpr std::string_view kSection = "Main Relay";

    RelayConfig();

    // Port 1 to 8; another port reads as Not Used and delay 0, and is never set.
    RelayDevice device(int port) const;
    std::int32_t delay(int port) const;
    void SetDevice(int port, RelayDevice code);
    void SetDelay(int port, std::int32_t minutes);

    std::uint8_t& mask(RelayMode mode);
    std::uint8_t mask(RelayMode mode) const;

    // The default device of a port, and the library's own value of a mask.
    static RelayDevice DefaultDevice(int port);
    static std::uint8_t DefaultMask(RelayMode mode);

    // Every device and delay to its default.
    void ResetDevices();
    // One mask, or all four, to the default.
    void ResetMask(RelayMode mode);
    void ResetMasks();

    // From the "Main Relay" section: missing values take their defaults, masks
    // keep their low 8 bits, a delay is taken only when above 0.
    void Load(SettingsStore& store);
    // All twenty values; false when they could not be kept.
    [[nodiscard]] bool Save(SettingsStore& store) const;

    // The stored name of a mode's mask ("LightsOnPorts"), and the label of
    // its row on the Main Relay page ("Lights On").
    static std::string_view MaskValueName(RelayMode mode);
    static std::string_view ModeLabel(RelayMode mode);

    // The "Main Relay" section as Load reads it.
    static StoredSectionRules StoredRules();

    // Whether some port holds the device.
    bool IsPlaced(RelayDevice code) const;

    // The library function written for the device; empty for "Not Used" and
    // for a code that is none of the fourteen.
    static std::string_view FunctionName(RelayDevice code, bool dosingRepeat);

    std::uint8_t feedingMask = 0;
    std::uint8_t waterChangeMask = 0;
    std::uint8_t overheatMask = 0;
    std::uint8_t lightsOnMask = 0;

private:
    static bool ValidPort(int port) { return port >= 1 && port <= kPortCount; }

    std::array<RelayDevice, kPortCount> devices_{};
    std::array<std::int32_t, kPortCount> delays_{};
};
