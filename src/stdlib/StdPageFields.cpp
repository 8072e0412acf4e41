// SPDX-License-Identifier: GPL-3.0-or-later
#include "stdlib/StdPageFields.h"

#include <charconv>
#include <limits>

#include "shell/Prompter.h"

namespace {

// Converts between the settings and what the page's controls hold, with numbers as typed text.
// NumberProblem is the one check behind ReadPageFields, PageFieldsRead and FirstFailingNumber, so
// the three agree on which number fails first. Only after all numbers pass does TakeChoices copy
// the rest.
bool IsBlank(char c) {
    return c == ' ' || c == '\t';
}

std::string RangeText(StdNumberRange range) {
    return "Please enter an integer between " + std::to_string(range.low) + " and " +
           std::to_string(range.high) + ".";
}

// Why a typed number is refused, or nothing when it passes.
std::optional<std::string> NumberProblem(std::string_view text, StdNumberRange range) {
    // Text that is no integer and an integer out of range get different messages, so an overlong
    // run of digits is reported as out of range.
    const std::optional<long long> value = ParsePageInteger(text);
    if (!value) {
        return "Please enter an integer.";
    }
    if (*value < range.low || *value > range.high) {
        return RangeText(range);
    }
    return std::nullopt;
}

// What follows the numbers: the times, the list positions moved to the unit
// read, and the web banner.
void TakeChoices(const StdPageFields& fields, StdConfig& config) {
    config.times = fields.times;
    // The positions belong to the lists of the unit still in config, so they go in before
    // ChangeUnit translates them. Setting the unit first would make ChangeUnit do nothing and
    // leave them pointing into the wrong list.
    config.temperatures = fields.temperatures;
    config.ChangeUnit(fields.unit);
    config.webBanner = fields.webBanner;
}

}  // namespace

StdPageFields PageFieldsOf(const StdConfig& config) {
    StdPageFields fields;
    for (std::size_t i = 0; i < kStdNumberCount; ++i) {
        fields.numbers[i] = std::to_string(config.numbers[i]);
    }
    fields.unit = config.unit;
    fields.webBanner = config.webBanner;
    fields.times = config.times;
    fields.temperatures = config.temperatures;
    return fields;
}

std::optional<long long> ParsePageInteger(std::string_view text) {
    while (!text.empty() && IsBlank(text.front())) {
        text.remove_prefix(1);
    }
    while (!text.empty() && IsBlank(text.back())) {
        text.remove_suffix(1);
    }
    const bool negative = !text.empty() && text.front() == '-';
    // One sign is taken off here; a second one, as in "+-5", or a blank after it, as in "- 5",
    // fails the digit check below.
    if (!text.empty() && (text.front() == '-' || text.front() == '+')) {
        text.remove_prefix(1);
    }
    if (text.empty()) {
        return std::nullopt;
    }
    unsigned long long magnitude = 0;
    const auto [end, error] = std::from_chars(text.data(), text.data() + text.size(), magnitude);
    // from_chars moves past all matching digits even when the value overflows, so "12a" is refused
    // while a 30-digit number still counts as an integer.
    const bool allDigits = end == text.data() + text.size() &&
                           (error == std::errc() || error == std::errc::result_out_of_range);
    if (!allDigits) {
        return std::nullopt;
    }
    constexpr unsigned long long kLimit = std::numeric_limits<long long>::max();
    // On overflow from_chars leaves magnitude untouched at 0, so the error has to be tested too.
    // The limit can be negated without overflow.
    if (error == std::errc::result_out_of_range || magnitude > kLimit) {
        magnitude = kLimit;
    }
    const long long value = static_cast<long long>(magnitude);
    return negative ? -value : value;
}

bool ReadPageFields(const StdPageFields& fields, StdConfig& config, Prompter& prompter) {
    for (std::size_t i = 0; i < kStdNumberCount; ++i) {
        const StdNumberRange range = RangeOf(static_cast<StdNumber>(i));
        if (const std::optional<std::string> problem = NumberProblem(fields.numbers[i], range)) {
            prompter.Show(*problem, MessageIcon::Warning);
            return false;
        }
        // The value fits an int because it passed a range with int bounds. Numbers stored before a
        // later failure stay in config.
        config.numbers[i] = static_cast<int>(*ParsePageInteger(fields.numbers[i]));
    }
    TakeChoices(fields, config);
    return true;
}

std::optional<StdConfig> PageFieldsRead(const StdPageFields& fields, StdConfig config) {
    // The check runs over all numbers first, so the dereference below always finds a value.
    if (FirstFailingNumber(fields)) {
        return std::nullopt;
    }
    for (std::size_t i = 0; i < kStdNumberCount; ++i) {
        config.numbers[i] = static_cast<int>(*ParsePageInteger(fields.numbers[i]));
    }
    TakeChoices(fields, config);
    return config;
}

std::optional<StdNumber> FirstFailingNumber(const StdPageFields& fields) {
    for (std::size_t i = 0; i < kStdNumberCount; ++i) {
        const StdNumber number = static_cast<StdNumber>(i);
        if (NumberProblem(fields.numbers[i], RangeOf(number))) {
            return number;
        }
    }
    return std::nullopt;
}
