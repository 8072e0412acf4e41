// SPDX-License-Identifier: GPL-3.0-or-later
#include "upload/AvrdudeFailure.h"

#include <cctype>
#include <optional>

#include "serial/NoControllerReason.h"
#include "upload/AvrdudeProgress.h"
#include "upload/ToolEnding.h"

namespace {

// Turns a failed avrdude run into one sentence for the user. When avrdude exited by itself, its
// output is split into lines and matched against known messages, with the progress bars telling
// how far the flash had come; the fault found then picks the sentence, and the port's details fill
// it in. Other endings leave the output aside and take their sentence from ToolEndingSentence. The
// order of the matching passes decides which cause is named when the output holds several.
constexpr std::string_view kRetrySafe = " The controller keeps its bootloader, so a retry is safe.";

bool Has(std::string_view text, std::string_view part) {
    return text.find(part) != std::string_view::npos;
}

// Only the text is lowered, so lowerPart must be in lower case already or it cannot match.
bool HasFolded(std::string_view text, std::string_view lowerPart) {
    std::string lower(text);
    for (char& c : lower) {
        c = static_cast<char>(std::tolower(static_cast<unsigned char>(c)));
    }
    return Has(lower, lowerPart);
}

// The views point into the text's own buffer and are valid only while it lives. A carriage return
// ends a line as well, so each redraw of a terminal bar becomes a line of its own; the empty piece
// inside "\r\n" is dropped as blank.
std::vector<std::string_view> Lines(std::string_view text) {
    std::vector<std::string_view> lines;
    while (!text.empty()) {
        const std::size_t end = text.find_first_of("\r\n");
        const std::string_view line = text.substr(0, end);
        if (line.find_first_not_of(" \t") != std::string_view::npos) {
            lines.push_back(line);
        }
        text.remove_prefix(end == std::string_view::npos ? text.size() : end + 1);
    }
    return lines;
}

// avrdude's first error line, without its "avrdude ...: " lead: its own
// "avrdude error: ..." (version 7) first, else any line that tells of an
// error (version 6), leaving out a pseudo-terminal's missing modem lines.
std::string FirstErrorLine(const std::vector<std::string_view>& lines) {
    std::optional<std::string_view> found;
    for (const std::string_view line : lines) {
        if (line.starts_with("avrdude error: ")) {
            found = line;
            break;
        }
    }
    // Runs only when no line of the whole output has the version 7 lead, so an earlier line that
    // merely mentions an error cannot win over it.
    if (!found) {
        for (const std::string_view line : lines) {
            if ((HasFolded(line, "error") || Has(line, "can't") || Has(line, "cannot")) &&
                !Has(line, "ioctl(")) {
                found = line;
                break;
            }
        }
    }
    if (!found) {
        return {};
    }
    std::string_view text = *found;
    // Cuts through the first colon and space: "avrdude: ser_open(): can't open device" becomes
    // "ser_open(): can't open device". A line that starts otherwise stays whole.
    if (text.starts_with("avrdude")) {
        const std::size_t colon = text.find(": ");
        if (colon != std::string_view::npos) {
            text.remove_prefix(colon + 2);
        }
    }
    // FaultSentence adds its own full stop after the detail, so the line's closing ones go.
    while (!text.empty() && (text.back() == '.' || text.back() == ' ')) {
        text.remove_suffix(1);
    }
    return std::string(text);
}

std::string FaultSentence(const AvrdudeFault& fault, const FlashPort& port, int status) {
    const std::string& name = port.name;
    switch (fault.kind) {
        case AvrdudeFault::Kind::NotInSync:
            return "The bootloader on " + name +
                   " did not answer avrdude (not in sync), so nothing was written." +
                   std::string(kRetrySafe);
        case AvrdudeFault::Kind::StoppedWriting:
            return "The controller on " + name +
                   " stopped answering while the sketch was written, so it holds only part of "
                   "it." +
                   std::string(kRetrySafe);
        case AvrdudeFault::Kind::StoppedVerifying:
            return "The controller on " + name +
                   " stopped answering while the sketch was read back, so it was written but "
                   "not verified." +
                   std::string(kRetrySafe);
        case AvrdudeFault::Kind::Mismatch:
            return "The flash read back from the controller on " + name +
                   " differs from the sketch written (verification failed)." +
                   std::string(kRetrySafe);
        case AvrdudeFault::Kind::PermissionDenied:
            // Without a known group there is no usermod command to offer, so the sentence names
            // the device whose group the user has to look up.
            if (port.group.empty()) {
                return "avrdude may not open " + name +
                       ": permission denied; add your account to the group that owns " +
                       port.device + ", then log in again.";
            }
            return "avrdude may not open " + name + ": permission denied; add your account to " +
                   "the group '" + port.group + "' (`sudo usermod -aG " + port.group +
                   " $USER`), then log in again.";
        case AvrdudeFault::Kind::Busy:
            return "avrdude could not open " + name + ": it is in use by " +
                   (port.holders.empty() ? "another program" : PortHoldersText(port.holders)) +
                   "; close that program and upload again.";
        case AvrdudeFault::Kind::NoDevice:
            return "avrdude could not open " + name +
                   ": the device is gone (was the board unplugged?).";
        case AvrdudeFault::Kind::Other:
            break;
    }
    // Reached only by Kind::Other; the exit status is told only when no error line was found to
    // quote.
    if (fault.detail.empty()) {
        return "avrdude failed on " + name + " (exit status " + std::to_string(status) + ").";
    }
    return "avrdude failed on " + name + ": " + fault.detail + ".";
}

}  // namespace

AvrdudeFault ClassifyAvrdudeOutput(std::string_view output, const AvrdudeProgress& progress) {
    const std::vector<std::string_view> lines = Lines(output);
    for (const std::string_view line : lines) {
        if (Has(line, "Permission denied")) {
            return {AvrdudeFault::Kind::PermissionDenied, {}};
        }
        if (Has(line, "Device or resource busy")) {
            return {AvrdudeFault::Kind::Busy, {}};
        }
        // The message alone may concern some other file, so the line must also speak of opening
        // the port or device.
        if (Has(line, "No such file or directory") &&
            (Has(line, "open port") || Has(line, "open device"))) {
            return {AvrdudeFault::Kind::NoDevice, {}};
        }
    }
    // Comes before the sync messages, so an output that holds both is reported as a mismatch.
    for (const std::string_view line : lines) {
        if (Has(line, "verification mismatch") || Has(line, "verification error") ||
            Has(line, "content mismatch")) {
            return {AvrdudeFault::Kind::Mismatch, {}};
        }
    }
    for (const std::string_view line : lines) {
        if (Has(line, "not in sync") || Has(line, "not responding")) {
            // The same message means three things, told apart by the bars: before the Writing bar
            // nothing was written, at 40% the write was cut short, and once that bar reached 100%
            // the reading back was.
            if (!progress.writingBegan()) {
                return {AvrdudeFault::Kind::NotInSync, {}};
            }
            return {progress.writingEnded() ? AvrdudeFault::Kind::StoppedVerifying
                                            : AvrdudeFault::Kind::StoppedWriting,
                    {}};
        }
    }
    return {AvrdudeFault::Kind::Other, FirstErrorLine(lines)};
}

std::string FlashFailureSentence(const RunResult& result, const AvrdudeProgress& progress,
                                 const FlashPort& port) {
    if (result.ending == RunResult::Ending::Exited) {
        return FaultSentence(ClassifyAvrdudeOutput(result.output, progress), port, result.exitCode);
    }
    const std::string sentence = ToolEndingSentence("avrdude", result, kFlashTimeout, port.name);
    // avrdude never ran here, so the remark about the bootloader and a retry would be out of
    // place.
    if (result.ending == RunResult::Ending::NotStarted) {
        return sentence;
    }
    return sentence + std::string(kRetrySafe);
}
