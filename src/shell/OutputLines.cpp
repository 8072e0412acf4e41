// SPDX-License-Identifier: GPL-3.0-or-later
#include "shell/OutputLines.h"

#include <algorithm>

OutputLines::OutputLines(Callback callback, std::size_t longestLine)
    : callback_(std::move(callback)), longestLine_(std::max<std::size_t>(longestLine, 1)) {}

void OutputLines::Add(std::string_view bytes) {
    for (const char byte : bytes) {
        const bool joinsReturn = afterReturn_ && byte == '\n';
        afterReturn_ = byte == '\r';
        if (joinsReturn) {
            continue;
        }
        if (byte == '\n' || byte == '\r') {
            EndLine();
            continue;
        }
        line_ += byte;
        if (line_.size() == longestLine_) {
            EndLine();
        }
    }
    if (!line_.empty() && callback_) {
        callback_(line_, false);
    }
}

void OutputLines::Finish() {
    if (!line_.empty()) {
        EndLine();
    }
}

void OutputLines::EndLine() {
    if (callback_) {
        callback_(line_, true);
    }
    line_.clear();
}
