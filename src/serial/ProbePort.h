// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <string>

#include "shell/SerialPorts.h"

// The two speeds a controller's bootloader may listen at.
inline constexpr int kFastBaud = 115200;
inline constexpr int kLegacyBaud = 57600;

// One attempt to reach a controller's bootloader.
struct ProbeAttempt {
    bool answered = false;  // the bootloader gave its sync reply
    SerialExchange exchange;
};

// Sends the bootloader's Get Sync request (0x30 0x20) on the device at the
// baud and reads the reply; answered only for the sync reply 0x14 0x10.
ProbeAttempt ProbePort(SerialPorts& ports, const std::string& device, int baud);
