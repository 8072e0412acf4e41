// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <cstdint>
#include <map>
#include <optional>
#include <string>

// The bytes an Intel hex file places, by address: its data records, moved by
// the extended segment and linear address records. Nothing when the file cannot
// be read, a record is malformed or fails its checksum, or the end record is
// missing.
std::optional<std::map<std::uint32_t, std::uint8_t>> ReadIntelHex(const std::string& path);
