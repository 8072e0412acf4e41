// SPDX-License-Identifier: GPL-3.0-or-later
#include "cli/CommandLineOptions.h"

#include <array>

namespace {

using Action = CommandLine::Action;

// The one table of the options: a new option is one line here (and its
// field in HeadlessOptions, its lines in --help and the manual page).
constexpr std::array kOptions{
    Command("--help", Action::Help),
    Command("-h", Action::Help),
    Command("--version", Action::Version),
    Command("--generate", Action::Generate, "KIND", &CommandLine::kind),
    Command("--upload", Action::Upload, "KIND", &CommandLine::kind),
    Command("--find-controller", Action::FindController),
    Command("--check", Action::Check),
    Command("--export-settings", Action::ExportSettings, "FILE", &CommandLine::file),
    Command("--import-settings", Action::ImportSettings, "FILE", &CommandLine::file),
    Flag("--diff", &HeadlessOptions::diff, Action::Generate),
    Flag("--json", &HeadlessOptions::json, Action::Check),
    Text("--port", "DEVICE", &HeadlessOptions::port, Action::Upload),
    Text("--board", "ID", &HeadlessOptions::board, Action::Upload),
    Flag("--with-memory", &HeadlessOptions::withMemory, Action::Upload),
    Flag("--celsius", &HeadlessOptions::celsius),
    Flag("--pwm-slope", &HeadlessOptions::pwmSlope),
    Flag("--portal", &HeadlessOptions::portal),
};

}  // namespace

// The table is a constant that lasts as long as the program, so the span and the row pointers
// handed out below stay valid. CommandLine::Parse compares such pointers for their order, which
// needs all rows to be in this one array.
std::span<const CommandLineOption> CommandLineOptions() {
    return kOptions;
}

// Matches the whole name, so the caller has to cut off "=value" first and shortened names are not
// found.
const CommandLineOption* FindCommandLineOption(std::string_view name) {
    for (const CommandLineOption& option : kOptions) {
        if (option.name == name) {
            return &option;
        }
    }
    return nullptr;
}

// The first matching row wins: Help gives "--help" and not "-h" because it stands earlier. Rows
// without a command hold an empty optional, which equals no action.
const CommandLineOption* FindCommandOption(CommandLine::Action action) {
    for (const CommandLineOption& option : kOptions) {
        if (option.command == action) {
            return &option;
        }
    }
    return nullptr;
}
