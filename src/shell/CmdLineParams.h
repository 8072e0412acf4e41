// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "shell/LibraryVersion.h"
#include "shell/Policies.h"

// The switches of the command line: "-" or "/" followed by one of eight words.
class CmdLineParams {
public:
    // Called once per parameter, in order; a switch comes without its first character.
    void ParseParam(std::string_view text, bool isSwitch, bool isLast);

    // Feeds every argument (without the program name) through ParseParam.
    static CmdLineParams Parse(const std::vector<std::string>& arguments);

    // The words a switch may name, in the order of the table.
    static std::vector<std::string_view> Words();

    int parameterCount = 0;
    std::optional<LibraryMode> modeOverride;
    std::optional<SavePolicy> savePolicyOverride;
    std::optional<LibraryChoice> libraryVersionOverride;
};
