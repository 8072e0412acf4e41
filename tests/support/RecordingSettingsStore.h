// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <string>
#include <vector>

#include "support/MemorySettingsStore.h"

// An in-memory store that also keeps, in order, the section and name of every
// value read and every value written.
class RecordingSettingsStore : public MemorySettingsStore {
public:
    // Logs the key of each read and write, then passes the call on to the in-memory store, whose
    // result is returned unchanged. Reads and writes go to separate lists, so the order between a
    // read and a write is not kept. Integer and string calls share a list and look alike in it.
    struct Access {
        std::string section;
        std::string name;
        // Compares section and name, so that whole lists can be compared with ==.
        bool operator==(const Access&) const = default;
    };

    int ReadInt(std::string_view section, std::string_view name, int fallback) override {
        reads.push_back({std::string(section), std::string(name)});
        return MemorySettingsStore::ReadInt(section, name, fallback);
    }
    std::string ReadString(std::string_view section, std::string_view name,
                           std::string_view fallback) override {
        reads.push_back({std::string(section), std::string(name)});
        return MemorySettingsStore::ReadString(section, name, fallback);
    }
    bool WriteInt(std::string_view section, std::string_view name, int value) override {
        writes.push_back({std::string(section), std::string(name)});
        return MemorySettingsStore::WriteInt(section, name, value);
    }
    bool WriteString(std::string_view section, std::string_view name,
                     std::string_view value) override {
        writes.push_back({std::string(section), std::string(name)});
        return MemorySettingsStore::WriteString(section, name, value);
    }

    // The names read from or written to one section, in order.
    static std::vector<std::string> NamesIn(const std::vector<Access>& accesses,
                                            std::string_view section) {
        // Repeated accesses stay repeated: reading "A", "B", "A" in the section gives all three
        // names.
        std::vector<std::string> names;
        for (const Access& access : accesses) {
            if (access.section == section) {
                names.push_back(access.name);
            }
        }
        return names;
    }

    // Public, so a test can clear a list between two phases.
    std::vector<Access> reads;
    std::vector<Access> writes;
};
