// SPDX-License-Identifier: GPL-3.0-or-later
#include "sketch/RelayPlacement.h"

#include <charconv>

#include "shell/Prompter.h"
#include "sketch/RelayConfig.h"

namespace {

// A device that sits on one port at a time and is excluded while its rival is
// placed.
bool OnePortUnless(const RelayConfig& config, RelayDevice box, int currentPort, RelayDevice rival) {
    // A box that is already placed is judged by its port alone, even if the rival is placed too.
    // With Wavemaker1 on port 5, its box is enabled only while port 5 is on display, and the box
    // of DosingPump1 is disabled on every port.
    if (config.IsPlaced(box)) {
        return config.device(currentPort) == box;
    }
    return !config.IsPlaced(rival);
}

// A single ATO: the two can be used together, but not beside Dual ATO.
bool SingleAto(const RelayConfig& config, RelayDevice box, int currentPort) {
    // Once either single ATO is placed, Dual ATO is no longer looked at. With SingleATOLow on port
    // 1, its own box is enabled only for port 1, while SingleATOHigh is still free for any port.
    if (config.IsPlaced(RelayDevice::SingleATOLow) || config.IsPlaced(RelayDevice::SingleATOHigh)) {
        return !config.IsPlaced(box) || config.device(currentPort) == box;
    }
    return !config.IsPlaced(RelayDevice::DualATO);
}

}  // namespace

bool IsDeviceBoxEnabled(const RelayConfig& config, RelayDevice box, int currentPort) {
    switch (box) {
        case RelayDevice::Wavemaker1:
            return OnePortUnless(config, box, currentPort, RelayDevice::DosingPump1);
        case RelayDevice::Wavemaker2:
            return OnePortUnless(config, box, currentPort, RelayDevice::DosingPump2);
        case RelayDevice::DosingPump1:
            return OnePortUnless(config, box, currentPort, RelayDevice::Wavemaker1);
        case RelayDevice::DosingPump2:
            return OnePortUnless(config, box, currentPort, RelayDevice::Wavemaker2);
        case RelayDevice::DualATO:
            // Here a placed single ATO counts first, so the Dual ATO box is disabled even on the
            // port that holds Dual ATO.
            if (config.IsPlaced(RelayDevice::SingleATOLow) ||
                config.IsPlaced(RelayDevice::SingleATOHigh)) {
                return false;
            }
            return !config.IsPlaced(box) || config.device(currentPort) == box;
        case RelayDevice::SingleATOLow:
        case RelayDevice::SingleATOHigh:
            return SingleAto(config, box, currentPort);
        default:
            // The remaining devices may sit on several ports at once; only a code without a row in
            // the device table is refused.
            return FindRelayDevice(box) != nullptr;
    }
}

bool MayPlaceOnPort(RelayDevice device, int port) {
    const bool wavemaker = device == RelayDevice::Wavemaker1 || device == RelayDevice::Wavemaker2;
    return !wavemaker || port == 5 || port == 6;
}

bool ChooseDevice(RelayConfig& config, int port, RelayDevice device, Prompter& prompter) {
    // The port is checked before anything is written, so a refusal leaves both device and delay as
    // they were.
    if (!MayPlaceOnPort(device, port)) {
        prompter.Show(kWavemakerPortsWarning, MessageIcon::Warning);
        return false;
    }
    config.SetDevice(port, device);
    config.SetDelay(port, RelayConfig::kDefaultDelay);
    return true;
}

std::int32_t DelayFromText(std::string_view text) {
    std::int32_t minutes = 0;
    const char* end = text.data() + text.size();
    // from_chars skips no leading spaces and accepts no plus sign, so " 5" and "+5" are errors.
    const auto [stop, error] = std::from_chars(text.data(), end, minutes);
    // The whole text must be a number: "5m" stops before the end and gives 0. Empty text,
    // 9999999999 (too large for 32 bits) and -5 give 0 as well.
    if (error != std::errc() || stop != end || minutes < 0) {
        return 0;
    }
    return minutes;
}
