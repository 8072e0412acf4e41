// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <optional>
#include <string>

#include "shell/SerialPorts.h"
#include "upload/BoardType.h"

// What one session with a bootloader told: the sync answer, then the chip's
// signature, in the same session (opening the port again would reset the board).
struct BoardReading {
    SerialExchange exchange;  // how the session went; its reply is the sync reply
    bool inSync = false;      // the bootloader gave its sync reply
    std::optional<ChipSignature> signature;
};

// Reads the chip's signature through the bootloader on a port.
class SignatureReader {
public:
    virtual ~SignatureReader() = default;

    // Opens the device at the baud (the board restarts), asks for sync and,
    // when in sync, for the signature; then closes it.
    virtual BoardReading Read(const std::string& device, int baud) = 0;
};
