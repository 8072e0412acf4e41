// SPDX-License-Identifier: GPL-3.0-or-later
#include "upload/AvrdudeProgress.h"

#include <algorithm>
#include <cctype>

namespace {

// Finds avrdude's bars one character at a time, so a header or percentage split between two pieces
// of output is still recognised. The text since the last line break is kept; when it equals a
// header a bar starts, and from there both hashes and closing percentages feed SetPercent. Within
// one bar the percentage only rises, and the two writing flags stay set once set.
constexpr std::string_view kWritingHeader = "Writing | ";
constexpr std::string_view kReadingHeader = "Reading | ";

// The percentage written after a terminal bar's closing " | ": "32% 0.05s".
int PercentAfterBar(std::string_view line) {
    // The header's own " | " stands at index 7, below the header's length of 10, so it does not
    // pass for the closing one.
    const std::size_t bar = line.rfind(" | ");
    if (bar == std::string_view::npos || bar < kWritingHeader.size()) {
        return -1;
    }
    std::string_view rest = line.substr(bar + 3);
    int percent = 0;
    std::size_t digits = 0;
    while (digits < rest.size() && std::isdigit(static_cast<unsigned char>(rest[digits]))) {
        percent = percent * 10 + (rest[digits] - '0');
        ++digits;
    }
    if (digits == 0 || digits > 3 || digits >= rest.size() || rest[digits] != '%') {
        return -1;
    }
    return std::min(percent, 100);
}

}  // namespace

bool AvrdudeProgress::Feed(std::string_view output) {
    changed_ = false;
    for (const char c : output) {
        TakeCharacter(c);
    }
    return changed_;
}

void AvrdudeProgress::TakeCharacter(char c) {
    if (c == '\n' || c == '\r') {
        line_.clear();
        // A carriage return leaves the bar open, since a redraw follows it.
        if (c == '\n' && inBar_) {
            // The bar ended without its closing percentage: avrdude stopped.
            inBar_ = false;
        }
        return;
    }
    line_ += c;
    if (line_ == kWritingHeader || line_ == kReadingHeader) {
        StartBar(line_);
        return;
    }
    if (!inBar_) {
        return;
    }
    if (c == '#') {
        ++hashes_;
        SetPercent(hashes_ * 2);
        return;
    }
    if (c == '%') {
        const int percent = PercentAfterBar(line_);
        if (percent >= 0) {
            SetPercent(percent);
            if (percent == 100) {
                inBar_ = false;
            }
        }
    }
}

void AvrdudeProgress::StartBar(std::string_view header) {
    const Phase phase = header == kWritingHeader ? Phase::Writing
                        : writingBegan_          ? Phase::Verifying
                                                 : Phase::Starting;
    // A terminal redraws the bar it is drawing; a new bar starts after the last one ended.
    const bool redraw = phase == phase_ && !barComplete_;
    inBar_ = true;
    hashes_ = 0;
    // The hashes are counted from 0 again but percent_ stays: after 40%, the first 20 hashes of
    // the redraw change nothing.
    if (redraw) {
        return;
    }
    barComplete_ = false;
    if (phase == Phase::Writing) {
        writingBegan_ = true;
    }
    if (phase != phase_) {
        phase_ = phase;
        changed_ = true;
    }
    if (percent_ != 0) {
        percent_ = 0;
        changed_ = true;
    }
}

void AvrdudeProgress::SetPercent(int percent) {
    percent = std::min(percent, 100);
    if (percent > percent_) {
        percent_ = percent;
        // While starting, percent() gives 0 whatever the bar does, so its progress is not reported
        // as a change.
        changed_ = changed_ || phase_ != Phase::Starting;
    }
    if (percent == 100) {
        barComplete_ = true;
        if (phase_ == Phase::Writing) {
            writingEnded_ = true;
        }
    }
}
