// SPDX-License-Identifier: GPL-3.0-or-later
#include "toolchain/SetupReport.h"

#include <algorithm>
#include <cstdio>

namespace {

// The length of the UTF-8 sequence that starts text at i, or 0 when the
// bytes there are no valid sequence.
std::size_t Utf8Length(std::string_view text, std::size_t i) {
    const auto byte = [&](std::size_t at) { return static_cast<unsigned char>(text[at]); };
    // The caller must pass an i inside the text, because the lead byte is read before any length
    // is compared.
    const unsigned char lead = byte(i);
    std::size_t length = 0;
    unsigned int low = 0x80;
    unsigned int high = 0xBF;
    if (lead < 0x80) {
        return 1;
    }
    // C0 and C1 are left out because they could only start an overlong form of an ASCII character;
    // 80 to BF are continuation bytes and start nothing.
    if (lead >= 0xC2 && lead <= 0xDF) {
        length = 2;
    } else if (lead >= 0xE0 && lead <= 0xEF) {
        length = 3;
        // The second byte has a narrower range after some leads: E0 needs A0 or more, or the form
        // would be overlong, and ED allows at most 9F, which shuts out the surrogates U+D800 to
        // U+DFFF.
        low = lead == 0xE0 ? 0xA0 : 0x80;
        high = lead == 0xED ? 0x9F : 0xBF;
    } else if (lead >= 0xF0 && lead <= 0xF4) {
        length = 4;
        // After F0 a second byte below 90 would be overlong, and after F4 one above 8F would pass
        // U+10FFFF.
        low = lead == 0xF0 ? 0x90 : 0x80;
        high = lead == 0xF4 ? 0x8F : 0xBF;
    } else {
        return 0;
    }
    // A sequence cut off by the end of the text counts as invalid, and this test keeps the loop
    // below from reading past the end.
    if (i + length > text.size()) {
        return 0;
    }
    for (std::size_t k = 1; k < length; ++k) {
        const unsigned char next = byte(i + k);
        // Only the second byte has the special limits; later ones may be anything from 80 to BF.
        // E2 82 AC passes and gives 3, while E0 80 80 fails at its second byte.
        if (next < (k == 1 ? low : 0x80) || next > (k == 1 ? high : 0xBF)) {
            return 0;
        }
    }
    return length;
}

// The text with each control character and each byte that is not UTF-8
// replaced by the replacement.
std::string Printable(std::string_view text, std::string_view replacement) {
    std::string printable;
    for (std::size_t i = 0; i < text.size();) {
        const std::size_t length = Utf8Length(text, i);
        const auto lead = static_cast<unsigned char>(text[i]);
        if (length == 0 || lead < 0x20 || lead == 0x7F) {
            printable += replacement;
            ++i;
            continue;
        }
        printable += text.substr(i, length);
        i += length;
    }
    return printable;
}

// Gives the text as a quoted JSON string. Valid UTF-8 is copied as it is, since JSON needs escapes
// only for quotes, backslashes and control characters; a byte that fits no sequence becomes one
// U+FFFD.
std::string JsonString(std::string_view text) {
    std::string json = "\"";
    for (std::size_t i = 0; i < text.size();) {
        const std::size_t length = Utf8Length(text, i);
        const auto lead = static_cast<unsigned char>(text[i]);
        if (length == 0) {
            json += "\\ufffd";
            ++i;
            continue;
        }
        if (lead == '"' || lead == '\\') {
            json += '\\';
            json += text[i];
        } else if (lead < 0x20 || lead == 0x7F) {
            char escaped[8];
            std::snprintf(escaped, sizeof escaped, "\\u%04x", static_cast<unsigned>(lead));
            json += escaped;
        } else {
            json += text.substr(i, length);
        }
        i += length;
    }
    return json + "\"";
}

// These words are part of the JSON that scripts read, so they are kept apart from SectionTitle,
// whose words are for people and may change without breaking a script.
std::string_view SectionKey(CheckSection section) {
    switch (section) {
        case CheckSection::Tools:
            return "tools";
        case CheckSection::Libraries:
            return "libraries";
        case CheckSection::SerialPorts:
            return "serial";
        case CheckSection::System:
            return "system";
    }
    return "";
}

}  // namespace

// An empty report is complete as well, because no item in it is missing.
bool SetupReport::Complete() const {
    return std::none_of(items.begin(), items.end(),
                        [](const CheckItem& item) { return item.mark == CheckMark::Missing; });
}

void SetupReport::Add(CheckSection section, CheckMark mark, std::string name, std::string text) {
    items.push_back({section, mark, std::move(name), std::move(text)});
}

// Builds the sentence from two counts, with the verb and pronoun following the number. One missing
// item and two warnings give "1 item is missing: the sketch cannot be built or uploaded until it
// is fixed; 2 warnings besides."
std::string ReportSummary(const SetupReport& report) {
    const auto count = [&report](CheckMark mark) {
        return std::count_if(report.items.begin(), report.items.end(),
                             [mark](const CheckItem& item) { return item.mark == mark; });
    };
    const auto missing = count(CheckMark::Missing);
    const auto warnings = count(CheckMark::Warning);
    const std::string warned =
        std::to_string(warnings) + (warnings == 1 ? " warning" : " warnings");
    if (missing == 0) {
        return "Everything building and uploading the sketch needs is there" +
               (warnings == 0 ? std::string(".") : "; " + warned + " below.");
    }
    return std::to_string(missing) + (missing == 1 ? " item is" : " items are") +
           " missing: the sketch cannot be built or uploaded until " +
           (missing == 1 ? "it is" : "they are") + " fixed" +
           (warnings == 0 ? std::string(".") : "; " + warned + " besides.");
}

std::string_view MarkWord(CheckMark mark) {
    switch (mark) {
        case CheckMark::Found:
            return "found";
        case CheckMark::Missing:
            return "missing";
        case CheckMark::Warning:
            return "warning";
    }
    return "";
}

std::string_view SectionTitle(CheckSection section) {
    switch (section) {
        case CheckSection::Tools:
            return "Tools";
        case CheckSection::Libraries:
            return "Libraries";
        case CheckSection::SerialPorts:
            return "Serial ports";
        case CheckSection::System:
            return "System";
    }
    return "";
}

std::string ReportText(const SetupReport& report) {
    std::string text;
    for (const CheckItem& item : report.items) {
        std::string mark(MarkWord(item.mark));
        // Pads the mark to nine characters so that the names line up: "found" gets four blanks,
        // "missing" and "warning" two. The maximum keeps at least one blank after a mark that is
        // longer than that.
        mark.resize(std::max<std::size_t>(mark.size() + 1, 9), ' ');
        text += mark + Printable(item.name, "?") + ": " + Printable(item.text, "?") + "\n";
    }
    return text;
}

std::string ReportJson(const SetupReport& report) {
    std::string json = "{\n  \"complete\": ";
    json += report.Complete() ? "true" : "false";
    json += ",\n  \"items\": [";
    for (std::size_t i = 0; i < report.items.size(); ++i) {
        const CheckItem& item = report.items[i];
        // The separator goes before each item and not after it, because JSON allows no comma after
        // the last one.
        json += i == 0 ? "\n" : ",\n";
        json += "    {\"section\": " + JsonString(SectionKey(item.section)) +
                ", \"mark\": " + JsonString(MarkWord(item.mark)) +
                ", \"name\": " + JsonString(item.name) + ", \"text\": " + JsonString(item.text) +
                "}";
    }
    // An empty list closes on the line that opened it, as "[]"; otherwise the bracket gets its own
    // line.
    json += report.items.empty() ? "]\n}\n" : "\n  ]\n}\n";
    return json;
}
