// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <cstddef>
#include <string>
#include <vector>

#include "serial/ComPortEntry.h"
#include "serial/ComPortTest.h"

// What the port test dialog shows while the ports are tested at once: the
// status line, one row per port with its mark (its name, then "waiting",
// "testing", and once tested "found", "found (Legacy)" or "none":
// "ttyUSB0 … found"), and how many ports have been tested.
class ComPortProgress {
public:
    explicit ComPortProgress(const std::vector<ComPortEntry>& entries);

    // Takes in a step of the test; a step for no port of the list changes nothing.
    void Apply(const ComPortStep& step);

    const std::string& status() const { return status_; }
    const std::vector<std::string>& rows() const { return rows_; }
    std::size_t tested() const { return tested_; }
    std::size_t size() const { return rows_.size(); }

    // Each port's row with its longest mark, for the room the rows need.
    std::vector<std::string> LongestRows() const;

private:
    std::vector<std::string> names_;
    std::vector<std::string> rows_;
    std::vector<bool> done_;
    std::string status_;
    std::size_t tested_ = 0;
};
