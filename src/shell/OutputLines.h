// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <cstddef>
#include <functional>
#include <string>
#include <string_view>

// Splits a tool's output into lines as it comes (see RunRequest::onLine): a
// line ends at '\n', '\r' or "\r\n"; a line longer than the longest kept is
// passed on in pieces of that length.
class OutputLines {
public:
    using Callback = std::function<void(std::string_view line, bool complete)>;

    OutputLines(Callback callback, std::size_t longestLine);

    // Takes the next piece of output: each line it ends is passed on; when it
    // stops inside a line, that line so far is passed on as not complete.
    void Add(std::string_view bytes);

    // The output has ended: an unfinished line is passed on as complete.
    void Finish();

private:
    void EndLine();

    Callback callback_;
    std::size_t longestLine_;
    std::string line_;
    bool afterReturn_ = false;  // the last byte was '\r', so a '\n' now ends nothing
};
