// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <string>
#include <vector>

#include "shell/CmdLineParams.h"

// The headless options of the command line, beside the program's switches.
struct HeadlessOptions {
    bool celsius = false;     // --celsius: temperatures in Celsius
    bool pwmSlope = false;    // --pwm-slope: the PWMSlope option of the controller sketch
    bool portal = false;      // --portal: the portal call of the controller sketch
    bool diff = false;        // --diff: write nothing, print the differences
    bool json = false;        // --json: the setup check's report as JSON
    bool withMemory = false;  // --with-memory: upload the memory sketch first
    std::string port;         // --port: the device to upload to, without a search
    std::string board;        // --board: the board, instead of the settings' choice
};

// What the command line asks for.
struct CommandLine {
    enum class Action {
        Window,
        Generate,
        Upload,
        FindController,
        Check,
        ExportSettings,
        ImportSettings,
        Help,
        Version,
        UsageError
    };

    Action action = Action::Window;
    std::string kind;   // with Generate and Upload
    std::string file;   // with ExportSettings ("-" for standard output) and ImportSettings
    std::string error;  // with UsageError
    HeadlessOptions options;
    CmdLineParams params;
    // A line for standard error about each word that is neither an option
    // nor a switch, and so is ignored.
    std::vector<std::string> notices;

    // Reads the arguments after the program name: the options of the table,
    // then the switches. A word starting with "--" that is no option is a
    // usage error.
    static CommandLine Parse(const std::vector<std::string>& arguments);
};

// The --help text.
std::string UsageText();
