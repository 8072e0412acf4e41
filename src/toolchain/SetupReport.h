// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <string>
#include <string_view>
#include <vector>

// How one item of the setup stands.
enum class CheckMark {
    Found,    // there and usable
    Missing,  // building or uploading the sketch needs it
    Warning,  // a problem that does not stop the build or the upload
};

// The parts of the report, in the order shown.
enum class CheckSection { Tools, Libraries, SerialPorts, System };

// One line of the report: what was looked at, its mark, and what was found
// or, for a problem, one sentence on how to fix it.
struct CheckItem {
    CheckSection section = CheckSection::Tools;
    CheckMark mark = CheckMark::Found;
    std::string name;
    std::string text;

    bool operator==(const CheckItem&) const = default;
};

// The whole setup as Check Setup found it.
struct SetupReport {
    std::vector<CheckItem> items;

    // Whether everything the build and the upload need is there (no item is
    // missing; warnings allowed).
    bool Complete() const;

    void Add(CheckSection section, CheckMark mark, std::string name, std::string text);
};

// What the dialog says while a check runs.
inline constexpr std::string_view kCheckingText = "Checking the setup...";

// One sentence on the whole report: nothing missing, or how many items are,
// with the count of warnings.
std::string ReportSummary(const SetupReport& report);

// "found", "missing" or "warning".
std::string_view MarkWord(CheckMark mark);

// "Tools", "Libraries", "Serial ports" or "System".
std::string_view SectionTitle(CheckSection section);

// The report as text, one line per item: the mark, the name, what was found
// or the fix ("missing  avrdude: not found. Install ..."). Control characters
// and bytes that are not UTF-8 (from file names or a tool's output) show as
// '?', so the text is safe on a terminal and in a forum post.
std::string ReportText(const SetupReport& report);

// The report as a JSON document for scripts:
// {"complete": false, "items": [{"section": "tools", "mark": "missing",
// "name": "avrdude", "text": "..."}, ...]}. Bytes that are not UTF-8 become
// U+FFFD.
std::string ReportJson(const SetupReport& report);
