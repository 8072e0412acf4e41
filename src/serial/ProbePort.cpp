// SPDX-License-Identifier: GPL-3.0-or-later
#include "serial/ProbePort.h"

#include <algorithm>
#include <array>
#include <cstdint>

namespace {

// Get Sync and its end-of-command byte; the in-sync and OK bytes of the reply.
constexpr std::array<std::uint8_t, 2> kGetSync{0x30, 0x20};
constexpr std::array<std::uint8_t, 2> kSyncReply{0x14, 0x10};

}  // namespace

ProbeAttempt ProbePort(SerialPorts& ports, const std::string& device, int baud) {
    ProbeAttempt attempt;
    attempt.exchange = ports.Exchange(device, baud, kGetSync, kSyncReply.size());
    attempt.answered = attempt.exchange.outcome == SerialExchange::Outcome::Exchanged &&
                       std::ranges::equal(attempt.exchange.reply, kSyncReply);
    return attempt;
}
