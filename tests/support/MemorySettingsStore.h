// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <string>
#include <string_view>

#include "shell/StoreImage.h"

// A store held in memory, for tests of the code that reads and writes
// settings: it tells whether anything was written and shows its values.
class MemorySettingsStore : public StoreImage {
public:
    bool WriteInt(std::string_view section, std::string_view name, int value) override;
    bool WriteString(std::string_view section, std::string_view name,
                     std::string_view value) override;
    bool ClearAll() override;
    std::string Location() const override { return "memory"; }

    // Whether anything was written since the store was made.
    bool written() const { return writes_ > 0; }
    using StoreImage::values;

private:
    int writes_ = 0;
};
