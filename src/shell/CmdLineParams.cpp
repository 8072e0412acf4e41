// SPDX-License-Identifier: GPL-3.0-or-later
#include "shell/CmdLineParams.h"

#include <array>

namespace {

struct SwitchWord {
    std::string_view word;
    void (*apply)(CmdLineParams& params);
};

constexpr std::array kSwitchWords{
    SwitchWord{"dev", [](CmdLineParams& p) { p.modeOverride = LibraryMode::Development; }},
    SwitchWord{"normal", [](CmdLineParams& p) { p.modeOverride = LibraryMode::Standard; }},
    SwitchWord{"always", [](CmdLineParams& p) { p.savePolicyOverride = SavePolicy::Always; }},
    SwitchWord{"prompt", [](CmdLineParams& p) { p.savePolicyOverride = SavePolicy::Ask; }},
    SwitchWord{"never", [](CmdLineParams& p) { p.savePolicyOverride = SavePolicy::Never; }},
    SwitchWord{"autodetect",
               [](CmdLineParams& p) { p.libraryVersionOverride = LibraryChoice::Autodetect; }},
    SwitchWord{"force08x",
               [](CmdLineParams& p) { p.libraryVersionOverride = LibraryChoice::Force08x; }},
    SwitchWord{"force09x",
               [](CmdLineParams& p) { p.libraryVersionOverride = LibraryChoice::Force09x; }},
};

}  // namespace

void CmdLineParams::ParseParam(std::string_view text, bool isSwitch, bool /*isLast*/) {
    // Plain words and unknown switches count too, though they change nothing else.
    ++parameterCount;
    if (!isSwitch) {
        return;
    }
    for (const SwitchWord& entry : kSwitchWords) {
        // The match is exact and case-sensitive: "-Dev" finds nothing, nor does "--dev", which
        // arrives as "-dev".
        if (text == entry.word) {
            entry.apply(*this);
            return;
        }
    }
}

CmdLineParams CmdLineParams::Parse(const std::vector<std::string>& arguments) {
    CmdLineParams params;
    for (std::size_t i = 0; i < arguments.size(); ++i) {
        std::string_view text = arguments[i];
        // The empty test must come first, since front() on an empty view is undefined.
        const bool isSwitch = !text.empty() && (text.front() == '-' || text.front() == '/');
        if (isSwitch) {
            text.remove_prefix(1);
        }
        params.ParseParam(text, isSwitch, i + 1 == arguments.size());
    }
    return params;
}

std::vector<std::string_view> CmdLineParams::Words() {
    std::vector<std::string_view> words;
    for (const SwitchWord& entry : kSwitchWords) {
        words.push_back(entry.word);
    }
    return words;
}
