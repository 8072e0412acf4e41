// SPDX-License-Identifier: GPL-3.0-or-later
// Splits arbitrary bytes at NUL bytes into command-line arguments and checks
// that what they ask for is told consistently.
#include <algorithm>
#include <cstdint>
#include <cstdlib>
#include <string>
#include <string_view>
#include <vector>

#include "FuzzCheck.h"
#include "cli/CommandLine.h"
#include "cli/HeadlessRun.h"

// Turns the input into an argument list, parses it and aborts when the result contradicts itself:
// a generate action must name a kind that has a generator, and a usage error must carry a message.
// The parameter count must lie between zero and the number of arguments.
extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    std::vector<std::string> arguments;
    std::string_view rest(reinterpret_cast<const char*>(data), size);
    while (!rest.empty()) {
        // Without a further NUL, find returns npos and the rest becomes the last argument.
        const std::size_t end = std::min(rest.find('\0'), rest.size());
        arguments.emplace_back(rest.substr(0, end));
        // Skips the NUL too: "a", NUL, NUL, "b" gives "a", "" and "b", while a NUL at the very end
        // adds no empty argument.
        rest.remove_prefix(std::min(end + 1, rest.size()));
    }
    const CommandLine line = CommandLine::Parse(arguments);
    switch (line.action) {
        case CommandLine::Action::Generate:
            Check(FindHeadlessGenerator(line.kind) != nullptr);
            break;
        case CommandLine::Action::UsageError:
            Check(!line.error.empty());
            break;
        case CommandLine::Action::Window:
        case CommandLine::Action::Help:
        case CommandLine::Action::Version:
        case CommandLine::Action::FindController:
            break;
    }
    Check(line.params.parameterCount >= 0);
    Check(line.params.parameterCount <= static_cast<int>(arguments.size()));
    return 0;
}
