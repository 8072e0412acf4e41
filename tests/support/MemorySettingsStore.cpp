// SPDX-License-Identifier: GPL-3.0-or-later
#include "support/MemorySettingsStore.h"

// Writes are counted and then passed on to StoreImage, which holds the values. The count goes up
// before the outcome is known, so a write that fails still makes written() true.
bool MemorySettingsStore::WriteInt(std::string_view section, std::string_view name, int value) {
    ++writes_;
    return StoreImage::WriteInt(section, name, value);
}

bool MemorySettingsStore::WriteString(std::string_view section, std::string_view name,
                                      std::string_view value) {
    ++writes_;
    return StoreImage::WriteString(section, name, value);
}

bool MemorySettingsStore::ClearAll() {
    ++writes_;
    return StoreImage::ClearAll();
}
