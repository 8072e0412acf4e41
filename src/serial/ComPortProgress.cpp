// SPDX-License-Identifier: GPL-3.0-or-later
#include "serial/ComPortProgress.h"

#include <string_view>

namespace {

// Keeps the texts of a running port test, driven by its steps. The constructor marks each port as
// waiting; Apply then updates the status line, one port's row and the count of tested ports.
constexpr std::string_view kWaiting = "waiting";
constexpr std::string_view kTesting = "testing";
constexpr std::string_view kFoundLegacy = "found (Legacy)";

std::string_view TestedMark(const ComPortEntry& entry) {
    if (!entry.found) {
        return "none";
    }
    return entry.fast ? "found" : kFoundLegacy;
}

std::string Row(const std::string& name, std::string_view mark) {
    return name + " \u2026 " + std::string(mark);
}

}  // namespace

ComPortProgress::ComPortProgress(const std::vector<ComPortEntry>& entries)
    : done_(entries.size(), false) {
    for (const ComPortEntry& entry : entries) {
        names_.push_back(entry.name);
        rows_.push_back(Row(entry.name, kWaiting));
    }
}

void ComPortProgress::Apply(const ComPortStep& step) {
    // A Tested step has no status text, so the previous one stays.
    if (const auto text = StatusText(step)) {
        status_ = *text;
    }
    // Done carries index 0 and must not touch the first row. A port already tested ignores later
    // steps, so tested_ counts it once and cannot pass the number of rows.
    if (step.kind == ComPortStep::Kind::Done || step.index >= rows_.size() || done_[step.index]) {
        return;
    }
    const bool tested = step.kind == ComPortStep::Kind::Tested;
    rows_[step.index] = Row(names_[step.index], tested ? TestedMark(step.entry) : kTesting);
    if (tested) {
        done_[step.index] = true;
        ++tested_;
    }
}

std::vector<std::string> ComPortProgress::LongestRows() const {
    std::vector<std::string> rows;
    for (const std::string& name : names_) {
        rows.push_back(Row(name, kFoundLegacy));
    }
    return rows;
}
