// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <optional>
#include <span>
#include <string>
#include <string_view>

#include "cli/CommandLine.h"

// One option of the command line: its name, what it asks for, and the name
// of the value that follows it ("--generate KIND" or "--generate=KIND").
struct CommandLineOption {
    std::string_view name = {};
    std::string_view valueName = {};                   // empty for an option without a value
    std::optional<CommandLine::Action> command = {};   // the command it asks for
    std::string CommandLine::*commandValue = nullptr;  // where the command's value goes
    bool HeadlessOptions::*flag = nullptr;             // the option it turns on
    std::string HeadlessOptions::*text = nullptr;      // where the option's value goes
    std::optional<CommandLine::Action> needs = {};     // the command it is given with
};

// A command, with the name and place of its value when it takes one.
constexpr CommandLineOption Command(std::string_view name, CommandLine::Action action,
                                    std::string_view valueName = {},
                                    std::string CommandLine::*value = nullptr) {
    return {.name = name, .valueName = valueName, .command = action, .commandValue = value};
}

// An option that turns a headless option on, given with the command it needs
// when there is one.
constexpr CommandLineOption Flag(std::string_view name, bool HeadlessOptions::*flag,
                                 std::optional<CommandLine::Action> needs = std::nullopt) {
    return {.name = name, .flag = flag, .needs = needs};
}

// An option with a value for a headless option.
constexpr CommandLineOption Text(std::string_view name, std::string_view valueName,
                                 std::string HeadlessOptions::*text,
                                 std::optional<CommandLine::Action> needs = std::nullopt) {
    return {.name = name, .valueName = valueName, .text = text, .needs = needs};
}

// Every option of the program, in the order of --help.
std::span<const CommandLineOption> CommandLineOptions();

// The option of that name, or nullptr.
const CommandLineOption* FindCommandLineOption(std::string_view name);

// The option that asks for the command, or nullptr.
const CommandLineOption* FindCommandOption(CommandLine::Action action);
