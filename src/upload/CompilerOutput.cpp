// SPDX-License-Identifier: GPL-3.0-or-later
#include "upload/CompilerOutput.h"

#include <optional>
#include <vector>

namespace {

// Reduces the output of a failed compile to one sentence. The output is split into lines, which
// are scanned in up to four passes, one for each kind of finding, so a missing header anywhere
// wins over a plain diagnostic that came earlier. The lines are views into the caller's output;
// the sentence returned is a copy.
constexpr std::string_view kFatalError = "fatal error: ";
constexpr std::string_view kNoSuchFile = ": No such file or directory";

std::vector<std::string_view> Lines(std::string_view text) {
    std::vector<std::string_view> lines;
    while (!text.empty()) {
        const std::size_t end = text.find('\n');
        std::string_view line = text.substr(0, end);
        // MissingHeader compares the very end of a line, so a carriage return left there would
        // hide the missing header.
        while (!line.empty() &&
               (line.back() == '\r' || line.back() == ' ' || line.back() == '\t')) {
            line.remove_suffix(1);
        }
        if (!line.empty()) {
            lines.push_back(line);
        }
        text.remove_prefix(end == std::string_view::npos ? text.size() : end + 1);
    }
    return lines;
}

// The header of "...fatal error: X.h: No such file or directory".
std::optional<std::string_view> MissingHeader(std::string_view line) {
    const std::size_t start = line.find(kFatalError);
    if (start == std::string_view::npos || !line.ends_with(kNoSuchFile)) {
        return std::nullopt;
    }
    const std::size_t from = start + kFatalError.size();
    // This is the index where the closing text starts, not a count: for "fatal error: X.h: No such
    // file or directory" from is 13 and length 16, which leaves "X.h". With no header between, the
    // two texts share their colon and length is 11, so nothing is returned.
    const std::size_t length = line.size() - kNoSuchFile.size();
    if (length <= from) {
        return std::nullopt;
    }
    return line.substr(from, length - from);
}

// A compiler diagnostic: "file:line:column: error: ..." or "...: fatal error: ...".
bool IsDiagnostic(std::string_view line) {
    return line.find(": error: ") != std::string_view::npos ||
           line.find(kFatalError) != std::string_view::npos || line.starts_with("error: ");
}

// The tool's own failure line: arduino-cli's "Error during build: ...", the
// IDE's "Error compiling for board ...".
bool IsToolError(std::string_view line) {
    // The capital matters: a line starting with "error: " is a diagnostic and belongs to an
    // earlier pass.
    return line.starts_with("Error");
}

// arduino-cli asked to compile for a board whose core is not installed.
bool IsMissingAvrCore(std::string_view line) {
    return line.find("arduino:avr") != std::string_view::npos &&
           line.find("not installed") != std::string_view::npos;
}

}  // namespace

std::string CompileFailureSentence(std::string_view output) {
    const std::vector<std::string_view> lines = Lines(output);
    for (const std::string_view line : lines) {
        if (const std::optional<std::string_view> header = MissingHeader(line)) {
            return "The sketch needs " + std::string(*header) +
                   ", which is not installed. Put its library in ~/Arduino/libraries (see Help > "
                   "Check Setup).";
        }
    }
    for (const std::string_view line : lines) {
        if (IsDiagnostic(line)) {
            return std::string(line);
        }
    }
    // Comes before the tool's own lines, since a line that names the missing core may itself start
    // with "Error" and would then be returned as it is.
    for (const std::string_view line : lines) {
        if (IsMissingAvrCore(line)) {
            return "arduino-cli cannot compile for the board: its AVR core is not installed. Run "
                   "`arduino-cli core install arduino:avr` (see Help > Check Setup).";
        }
    }
    for (const std::string_view line : lines) {
        if (IsToolError(line)) {
            return std::string(line);
        }
    }
    // front() needs at least one line, and output of nothing but blanks has none.
    return lines.empty() ? std::string() : std::string(lines.front());
}
