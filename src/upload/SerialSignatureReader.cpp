// SPDX-License-Identifier: GPL-3.0-or-later
#include "upload/SerialSignatureReader.h"

#include <array>
#include <cstdint>

#include "shell/SerialPorts.h"

namespace {

// Sends both requests in one serial session and splits the joined reply: two bytes that must show
// sync, then five that carry the signature between the same two marker bytes.
constexpr std::array<std::uint8_t, 2> kGetSync{0x30, 0x20};
constexpr std::array<std::uint8_t, 2> kReadSignature{0x75, 0x20};
constexpr std::uint8_t kInSync = 0x14;
constexpr std::uint8_t kOk = 0x10;

}  // namespace

BoardReading SerialSignatureReader::Read(const std::string& device, int baud) {
    const std::array<SerialRequest, 2> requests{SerialRequest{kGetSync, 2},
                                                SerialRequest{kReadSignature, 5}};
    SerialExchange session = ports_.Session(device, baud, requests);
    // Copied before the session is moved away, since the signature bytes are still needed after
    // the stored reply is cut to its first two.
    const std::vector<std::uint8_t> reply = session.reply;
    BoardReading reading;
    reading.exchange = std::move(session);
    if (reading.exchange.outcome != SerialExchange::Outcome::Exchanged || reply.size() < 2) {
        return reading;
    }
    reading.exchange.reply.assign(reply.begin(), reply.begin() + 2);
    reading.inSync = reply[0] == kInSync && reply[1] == kOk;
    // Seven is the 2 sync bytes plus the 5 of the signature answer. A shorter reply leaves the
    // signature empty with inSync still true, which callers can tell from silence.
    if (reading.inSync && reply.size() == 7 && reply[2] == kInSync && reply[6] == kOk) {
        reading.signature = ChipSignature{reply[3], reply[4], reply[5]};
    }
    return reading;
}
