// SPDX-License-Identifier: GPL-3.0-or-later
#include "support/IntelHex.h"

#include <fstream>
#include <vector>

namespace {

// Decodes one line into all its bytes, the checksum included, or nothing when the line is
// malformed. The carriage return of a CRLF file is dropped first, since getline leaves it in
// place.
std::optional<std::vector<std::uint8_t>> RecordBytes(const std::string& line) {
    std::string digits = line;
    if (!digits.empty() && digits.back() == '\r') {
        digits.pop_back();
    }
    // The shortest record is a colon and five bytes, 11 characters. A colon plus whole pairs is
    // always odd in length, so an even length means half a byte.
    if (digits.size() < 11 || digits[0] != ':' || digits.size() % 2 == 0) {
        return std::nullopt;
    }
    std::vector<std::uint8_t> bytes;
    std::uint8_t sum = 0;
    for (std::size_t at = 1; at < digits.size(); at += 2) {
        std::uint8_t byte = 0;
        for (const char digit : {digits[at], digits[at + 1]}) {
            // The first digit moves up to make room for the second: "3A" goes 0x03, 0x30, 0x3A.
            byte = static_cast<std::uint8_t>(byte << 4);
            if (digit >= '0' && digit <= '9') {
                byte = static_cast<std::uint8_t>(byte | (digit - '0'));
            } else if (digit >= 'A' && digit <= 'F') {
                byte = static_cast<std::uint8_t>(byte | (digit - 'A' + 10));
            } else if (digit >= 'a' && digit <= 'f') {
                byte = static_cast<std::uint8_t>(byte | (digit - 'a' + 10));
            } else {
                return std::nullopt;
            }
        }
        bytes.push_back(byte);
        // The sum wraps at 256, and a correct checksum brings it to zero: 00 00 00 01 FF adds up
        // to 0x100, kept as 0.
        sum = static_cast<std::uint8_t>(sum + byte);
    }
    // Count, address, type, data and checksum.
    if (sum != 0 || bytes.size() != 5u + bytes[0]) {
        return std::nullopt;
    }
    return bytes;
}

}  // namespace

std::optional<std::map<std::uint32_t, std::uint8_t>> ReadIntelHex(const std::string& path) {
    std::ifstream in(path);
    if (!in) {
        return std::nullopt;
    }
    std::map<std::uint32_t, std::uint8_t> memory;
    std::uint32_t base = 0;
    std::string line;
    while (std::getline(in, line)) {
        if (line.empty() || line == "\r") {
            continue;
        }
        const std::optional<std::vector<std::uint8_t>> record = RecordBytes(line);
        if (!record) {
            return std::nullopt;
        }
        const std::vector<std::uint8_t>& bytes = *record;
        // The address is stored high byte first, so 0x12 0x34 gives 0x1234.
        const std::uint32_t offset = static_cast<std::uint32_t>(bytes[1] << 8 | bytes[2]);
        const std::uint8_t type = bytes[3];
        const std::uint8_t* data = bytes.data() + 4;
        switch (type) {
            case 0x00:
                for (std::uint32_t index = 0; index < bytes[0]; ++index) {
                    // A later record for the same address replaces the earlier byte.
                    memory[base + offset + index] = data[index];
                }
                break;
            case 0x01:
                // This is the only successful way out; lines after the end record are not read.
                return memory;
            case 0x02:
                // Replaces the base rather than adding to it. A segment counts in steps of 16, so
                // 0x1000 gives 0x10000.
                base = static_cast<std::uint32_t>(data[0] << 8 | data[1]) << 4;
                break;
            case 0x04:
                // These are the upper 16 bits of the address, so 0x0001 gives 0x10000.
                base = static_cast<std::uint32_t>(data[0] << 8 | data[1]) << 16;
                break;
            default:
                // Start addresses say nothing about memory.
                break;
        }
    }
    return std::nullopt;
}
