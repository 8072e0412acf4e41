// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include "shell/SerialPorts.h"

// Three made-up serial ports, never a real device: the controller's
// bootloader answers on ttyACM0, nothing answers on ttyS0, and ttyUSB0
// belongs to the dialout group, which the user is not in.
class ScreenshotSerialPorts : public SerialPorts {
public:
    std::optional<std::vector<std::string>> ListDevices() override;
    SerialExchange Exchange(const std::string& device, int baud,
                            std::span<const std::uint8_t> request,
                            std::size_t replyLength) override;
    SerialExchange Session(const std::string& device, int baud,
                           std::span<const SerialRequest> requests) override;
    std::vector<PortHolder> Holders(const std::string& device) override;
    PortAccess Access(const std::string& device) override;
};
