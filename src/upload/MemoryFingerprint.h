// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <string>
#include <string_view>

#include "shell/Prompter.h"

class MemoryTable;
class SettingsStore;

// Where the fingerprint of the memory values last uploaded is kept.
inline constexpr std::string_view kUploadSection = "Upload";
inline constexpr std::string_view kMemoryFingerprintName = "MemoryFingerprint";

inline constexpr std::string_view kUploadMemoryFirstQuestion =
    "The internal memory values have changed since they were last uploaded. Upload them first?";

// A stable text for what the memory sketch stores: the library generation and
// each location's stored value, so a change of either, or of the unit of a
// temperature, gives another text ("0.9.x 5c1e0a2b7d3f9e01").
std::string MemoryFingerprint(const MemoryTable& table);

// Whether the values differ from those last uploaded; values never uploaded
// count as changed.
bool MemoryChangedSinceUpload(const MemoryTable& table, SettingsStore& store);

// Keeps the values' fingerprint as the ones uploaded; false when it could not be kept.
[[nodiscard]] bool RecordMemoryUpload(const MemoryTable& table, SettingsStore& store);

// Before an upload of the controller sketch: when the memory values changed,
// asks whether to upload them first (Yes, No or Cancel); No without asking
// when they did not.
Answer AskMemoryFirst(const MemoryTable& table, SettingsStore& store, Prompter& prompter);
