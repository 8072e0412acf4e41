// SPDX-License-Identifier: GPL-3.0-or-later
#include "shell/NewestSketch.h"

#include <filesystem>
#include <system_error>

#include "shell/ArduinoPaths.h"

namespace fs = std::filesystem;

namespace {

constexpr std::size_t kStampLength = 11;  // "%m%d%y_%H%M"

// The stamp of a sketch name as year, month, day, hour, minute, so that a
// later sketch compares greater; nothing when the name is not prefix + stamp.
std::optional<std::string> SortableStamp(std::string_view name, std::string_view prefix) {
    // The exact length keeps the fixed offsets below in range and rejects names with anything
    // after the stamp.
    if (!name.starts_with(prefix) || name.size() != prefix.size() + kStampLength) {
        return std::nullopt;
    }
    const std::string_view stamp = name.substr(prefix.size());
    for (std::size_t i = 0; i < stamp.size(); ++i) {
        const bool digit = stamp[i] >= '0' && stamp[i] <= '9';
        if (i == 6 ? stamp[i] != '_' : !digit) {
            return std::nullopt;
        }
    }
    // Putting the year first makes text order follow time order: "032912_0134" becomes
    // "1203290134".
    std::string sortable;
    sortable += stamp.substr(4, 2);  // year
    sortable += stamp.substr(0, 4);  // month, day
    sortable += stamp.substr(7, 4);  // hour, minute
    return sortable;
}

}  // namespace

Result<std::optional<std::string>> FindNewestSketch(std::string_view sketchbookFolder,
                                                    std::string_view prefix,
                                                    std::string_view extension) {
    std::optional<std::string> found;
    const fs::path folder{std::string(sketchbookFolder)};
    std::error_code error;
    std::string newest;
    for (fs::directory_iterator entry(folder, error); !error && entry != fs::directory_iterator();
         entry.increment(error)) {
        const std::string name = entry->path().filename().string();
        const std::optional<std::string> stamp = SortableStamp(name, prefix);
        if (!stamp || *stamp <= newest) {
            continue;
        }
        const std::string sketch =
            AppendPath(entry->path().string(), name + std::string(extension));
        std::error_code probe;
        if (fs::is_regular_file(sketch, probe)) {
            newest = *stamp;
            found = sketch;
        }
    }
    if (error && error != std::errc::no_such_file_or_directory) {
        return Fail("Cannot list " + folder.string() + ": " + error.message() + ".");
    }
    return found;
}
