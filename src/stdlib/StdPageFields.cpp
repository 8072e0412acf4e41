#include "stdlib/StdPageFields.h"

#include <charconv>
#include <limits>

#include "shell/Prompter.h"

namespace {

bool IsBlank(char c) {
    return c == ' ' || c == '\t';
}

std::string RangeText(StdNumberRange range) {
    return "Please enter an integer between " + std::to_string(range.low) + " and " +
           std::to_string(range.high) + ".";
}

}  // namespace

StdPageFields PageFieldsOf(const StdConfig& config) {
    StdPageFields fields;
    for (std::size_t i = 0; i < kStdNumberCount; ++i) {
        fields.numbers[i] = std::to_string(config.numbers[i]);
    }
    fields.unit = config.unit;
    fields.webBanner = config.webBanner;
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
    if (!text.empty() && (text.front() == '-' || text.front() == '+')) {
        text.remove_prefix(1);
    }
    if (text.empty()) {
        return std::nullopt;
    }
    unsigned long long magnitude = 0;
    const auto [end, error] = std::from_chars(text.data(), text.data() + text.size(), magnitude);
    const bool allDigits = end == text.data() + text.size() &&
                           (error == std::errc() || error == std::errc::result_out_of_range);
    if (!allDigits) {
        return std::nullopt;
    }
    constexpr unsigned long long kLimit = std::numeric_limits<long long>::max();
    if (error == std::errc::result_out_of_range || magnitude > kLimit) {
        magnitude = kLimit;
    }
    const long long value = static_cast<long long>(magnitude);
    return negative ? -value : value;
}

bool ReadPageFields(const StdPageFields& fields, StdConfig& config, Prompter& prompter) {
    for (std::size_t i = 0; i < kStdNumberCount; ++i) {
        const StdNumberRange range = RangeOf(static_cast<StdNumber>(i));
        const std::optional<long long> value = ParsePageInteger(fields.numbers[i]);
        if (!value) {
            prompter.Show("Please enter an integer.", MessageIcon::Warning);
            return false;
        }
        if (*value < range.low || *value > range.high) {
            prompter.Show(RangeText(range), MessageIcon::Warning);
            return false;
        }
        config.numbers[i] = static_cast<int>(*value);
    }
    config.ChangeUnit(fields.unit);
    config.webBanner = fields.webBanner;
    return true;
}
