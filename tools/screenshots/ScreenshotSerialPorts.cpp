// SPDX-License-Identifier: GPL-3.0-or-later
#include "ScreenshotSerialPorts.h"

// Fixed answers, chosen by device name and, in an exchange, by speed, so that each run renders the
// same. Session starts from the reply of Exchange and extends it. Exchange and Access both deny
// ttyUSB0 with the same group and must stay in step.
std::optional<std::vector<std::string>> ScreenshotSerialPorts::ListDevices() {
    return std::vector<std::string>{"/dev/ttyS0", "/dev/ttyUSB0", "/dev/ttyACM0"};
}

SerialExchange ScreenshotSerialPorts::Exchange(const std::string& device, int baud,
                                               std::span<const std::uint8_t>, std::size_t) {
    SerialExchange exchange;
    // Holds for ttyS0, and for ttyACM0 at 57600: the exchange succeeds but the reply stays empty.
    exchange.outcome = SerialExchange::Outcome::Exchanged;
    if (device == "/dev/ttyACM0" && baud == 115200) {
        // The bootloader's reply to a sync request.
        exchange.reply = {0x14, 0x10};
    } else if (device == "/dev/ttyUSB0") {
        exchange.outcome = SerialExchange::Outcome::PermissionDenied;
        exchange.group = "dialout";
    }
    return exchange;
}

SerialExchange ScreenshotSerialPorts::Session(const std::string& device, int baud,
                                              std::span<const SerialRequest> requests) {
    SerialExchange exchange = Exchange(device, baud, {}, 0);
    // Two bytes mean the sync was answered, and a second request asks for more. The reply then has
    // seven bytes, the signature framed by 0x14 and 0x10 like the sync; a silent or denied port
    // passes unchanged.
    if (exchange.reply.size() == 2 && requests.size() > 1) {
        // An ATmega328P's signature.
        exchange.reply.insert(exchange.reply.end(), {0x14, 0x1E, 0x95, 0x0F, 0x10});
    }
    return exchange;
}

std::vector<PortHolder> ScreenshotSerialPorts::Holders(const std::string&) {
    return {};
}

PortAccess ScreenshotSerialPorts::Access(const std::string& device) {
    if (device == "/dev/ttyUSB0") {
        return {PortAccess::State::PermissionDenied, "dialout", {}};
    }
    return {PortAccess::State::Allowed, {}, {}};
}
