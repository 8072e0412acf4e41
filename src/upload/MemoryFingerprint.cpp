// SPDX-License-Identifier: GPL-3.0-or-later
#include "upload/MemoryFingerprint.h"

#include <cstdint>
#include <cstdio>

#include "memory/MemoryTable.h"
#include "shell/SettingsStore.h"

namespace {

// 64-bit FNV-1a: the same digest on every machine and build.
std::uint64_t Digest(std::string_view text) {
    std::uint64_t hash = 14695981039346656037ULL;
    for (const char c : text) {
        // Without the cast, a byte from 0x80 up would be sign-extended where char is signed and
        // give another digest there.
        hash ^= static_cast<unsigned char>(c);
        // Unsigned overflow wraps modulo 2^64, which the hash relies on.
        hash *= 1099511628211ULL;
    }
    return hash;
}

}  // namespace

// Hashes one "writeFunction=value" line per row in table order, so renaming a write function or
// reordering the rows changes the text too.
std::string MemoryFingerprint(const MemoryTable& table) {
    std::string stored;
    for (const MemoryLocation& row : table.rows()) {
        stored += row.writeFunction;
        // Keeps name and value apart: without it, f1 with 23 and f12 with 3 would both read f123.
        stored += '=';
        stored += std::to_string(table.StoredValue(row));
        stored += '\n';
    }
    // 64 bits make 16 hex digits, zero-padded to a fixed width, plus the closing null.
    char digits[17];
    std::snprintf(digits, sizeof digits, "%016llx",
                  static_cast<unsigned long long>(Digest(stored)));
    const char* generation = table.generation() == LibraryGeneration::V09x ? "0.9.x " : "0.8.x ";
    return generation + std::string(digits);
}

bool MemoryChangedSinceUpload(const MemoryTable& table, SettingsStore& store) {
    return store.ReadString(kUploadSection, kMemoryFingerprintName, "") != MemoryFingerprint(table);
}

// Fingerprints the table as it is at this call, so call it while the table still holds the values
// that were uploaded.
bool RecordMemoryUpload(const MemoryTable& table, SettingsStore& store) {
    return store.WriteString(kUploadSection, kMemoryFingerprintName, MemoryFingerprint(table));
}

Answer AskMemoryFirst(const MemoryTable& table, SettingsStore& store, Prompter& prompter) {
    if (!MemoryChangedSinceUpload(table, store)) {
        return Answer::No;
    }
    return prompter.AskYesNoCancel(kUploadMemoryFirstQuestion, MessageIcon::Question);
}
