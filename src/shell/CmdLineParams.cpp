#include "shell/CmdLineParams.h"

#include <array>

namespace {

struct SwitchWord {
    std::string_view word;
    int CmdLineParams::*target;
    int value;
};

constexpr std::array kSwitchWords{
    SwitchWord{"dev", &CmdLineParams::modeOverride, 1},
    SwitchWord{"normal", &CmdLineParams::modeOverride, 0},
    SwitchWord{"always", &CmdLineParams::savePolicyOverride, 0},
    SwitchWord{"prompt", &CmdLineParams::savePolicyOverride, 1},
    SwitchWord{"never", &CmdLineParams::savePolicyOverride, 2},
    SwitchWord{"autodetect", &CmdLineParams::libraryVersionOverride, 0},
    SwitchWord{"force08x", &CmdLineParams::libraryVersionOverride, 1},
    SwitchWord{"force09x", &CmdLineParams::libraryVersionOverride, 2},
};

}  // namespace

void CmdLineParams::ParseParam(std::string_view text, bool isSwitch, bool /*isLast*/) {
    ++parameterCount;
    if (!isSwitch) {
        return;
    }
    for (const SwitchWord& entry : kSwitchWords) {
        if (text == entry.word) {
            this->*entry.target = entry.value;
            return;
        }
    }
}

CmdLineParams CmdLineParams::Parse(const std::vector<std::string>& arguments) {
    CmdLineParams params;
    for (std::size_t i = 0; i < arguments.size(); ++i) {
        std::string_view text = arguments[i];
        const bool isSwitch = !text.empty() && (text.front() == '-' || text.front() == '/');
        if (isSwitch) {
            text.remove_prefix(1);
        }
        params.ParseParam(text, isSwitch, i + 1 == arguments.size());
    }
    return params;
}
