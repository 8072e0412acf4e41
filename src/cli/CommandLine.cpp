// SPDX-License-Identifier: GPL-3.0-or-later
#include "cli/CommandLine.h"

#include <algorithm>
#include <optional>

#include "cli/CommandLineOptions.h"
#include "cli/HeadlessRun.h"
#include "cli/HeadlessUpload.h"
#include "cli/NearestWord.h"
#include "upload/BoardType.h"

namespace {

// Whether the word is one of the program's switches ("-dev", "/never").
bool IsSwitch(std::string_view word) {
    // A lone "-" or "/" is too short to be a switch. The rest of the word must equal a known one
    // exactly, in the same case.
    if (word.size() < 2 || (word.front() != '-' && word.front() != '/')) {
        return false;
    }
    for (std::string_view known : CmdLineParams::Words()) {
        if (word.substr(1) == known) {
            return true;
        }
    }
    return false;
}

// What a mistyped word is compared with: every option and both forms of
// every switch.
std::vector<std::string> KnownWords() {
    std::vector<std::string> words;
    for (const CommandLineOption& option : CommandLineOptions()) {
        // Option names are stored with their dashes and switches with either lead, so the distance
        // to a mistyped word counts the lead as well.
        words.emplace_back(option.name);
    }
    for (const char lead : {'-', '/'}) {
        for (std::string_view known : CmdLineParams::Words()) {
            words.push_back(lead + std::string(known));
        }
    }
    return words;
}

// " (did you mean 'X'?)" when a known word is close; empty otherwise.
std::string Suggestion(std::string_view word) {
    // Starts with a space, so that callers can append it straight to the quoted word.
    const std::optional<std::string> nearest = NearestWord(word, KnownWords());
    return nearest ? " (did you mean '" + *nearest + "'?)" : std::string();
}

// "detect, uno or diecimila".
std::string BoardIds() {
    std::string ids = "detect";
    const auto boards = BoardTypes();
    for (std::size_t i = 0; i < boards.size(); ++i) {
        // The separator goes before each name and only the last gets " or ". With uno and
        // diecimila, i = 0 adds ", uno" and i = 1 adds " or diecimila".
        ids += (i + 1 == boards.size() ? " or " : ", ") + std::string(boards[i].id);
    }
    return ids;
}

}  // namespace

// Works in two passes. The loop sorts the words into options and switches and stops at the first
// mistake it can judge from the words so far; the checks after it need the final action, since an
// option may come before the command it belongs to.
CommandLine CommandLine::Parse(const std::vector<std::string>& arguments) {
    CommandLine line;
    std::vector<std::string> switches;
    const CommandLineOption* command = nullptr;  // the option that chose the action
    std::vector<const CommandLineOption*> given;
    // Each usage error leaves through here. The notices are dropped so that the error stands
    // alone, and line is returned as a copy; options read before the mistake stay set in it.
    auto fail = [&line](std::string reason) {
        line.action = Action::UsageError;
        line.error = std::move(reason);
        line.notices.clear();
        return line;
    };
    for (std::size_t i = 0; i < arguments.size(); ++i) {
        const std::string& argument = arguments[i];
        // Only a word starting with "--" is split at "=", and only at the first one. For
        // "--port=/dev/ttyUSB0" equals is 6, the name is "--port" and the value starts at 7.
        // Without a "=" it is npos and substr keeps the whole word.
        const std::size_t equals =
            argument.starts_with("--") ? argument.find('=') : std::string::npos;
        const std::string name = argument.substr(0, equals);
        const CommandLineOption* option = FindCommandLineOption(name);
        if (!option) {
            // Suggests from the name alone, so a long value after "=" does not spoil the
            // comparison.
            if (argument.starts_with("--")) {
                return fail("unknown option '" + name + "'" + Suggestion(name));
            }
            // A word with a single dash, a slash or no lead at all is never an error here; it only
            // earns a notice, with a hint when a known word is close and a pointer to the help
            // text otherwise.
            if (!IsSwitch(argument)) {
                const std::string suggestion = Suggestion(argument);
                line.notices.push_back("ignoring '" + argument + "'" +
                                       (suggestion.empty()
                                            ? " (not an option or switch; see 'twgen --help')"
                                            : suggestion));
            }
            // Added whether or not it was recognised, so CmdLineParams::Parse gets every word that
            // is no option or option value, in the order given.
            switches.push_back(argument);
            continue;
        }
        std::string value;
        // An empty valueName in the table means the option takes no value, so even "--diff=" is
        // refused.
        if (option->valueName.empty()) {
            if (equals != std::string::npos) {
                return fail("option '" + name + "' takes no value");
            }
        } else if (equals != std::string::npos) {
            // May be empty: "--board=" counts as given, with an empty text.
            value = argument.substr(equals + 1);
        } else if (i + 1 < arguments.size()) {
            // Takes the next word whatever it looks like and skips it in the loop. This lets
            // "--export-settings -" work, and it also means that "--generate --diff" reads
            // "--diff" as the KIND, which is then refused as unknown.
            value = arguments[++i];
        } else {
            return fail(name + " needs a " + std::string(option->valueName));
        }
        if (option->command) {
            // Help and version win over a command given earlier and end the reading at once, so
            // later words are not looked at and the checks after the loop do not run. A mistake in
            // an earlier word has already been returned.
            if (*option->command == Action::Help || *option->command == Action::Version) {
                line.action = *option->command;
                line.notices.clear();
                return line;
            }
            // Compares the actions and not the rows, and comes before the test for two different
            // commands so that a repeated one gets its own message.
            if (command && command->command == option->command) {
                return fail(name + " may be given only once");
            }
            if (command) {
                // Both pointers lead into the one option table, so the lower address is the
                // earlier row. The message therefore names the two in table order, however they
                // were typed: "--check --generate memory" reports "--generate and --check cannot
                // be given together".
                const CommandLineOption* first = std::min(command, option);
                const CommandLineOption* second = std::max(command, option);
                return fail(std::string(first->name) + " and " + std::string(second->name) +
                            " cannot be given together");
            }
            command = option;
            line.action = *option->command;
            // The table row holds a pointer to the member that receives the value, so a command
            // with a new kind of value needs no branch here.
            if (option->commandValue) {
                line.*(option->commandValue) = value;
            }
        }
        if (option->flag) {
            line.options.*(option->flag) = true;
        }
        // An option given twice is no error; the last value stays, so "--port a --port b" leaves
        // b.
        if (option->text) {
            line.options.*(option->text) = value;
        }
        // Kept for the check of needed commands after the loop. "--diff --generate memory" is
        // valid, although no command is known yet when "--diff" is read.
        given.push_back(option);
    }
    // Comes before the check of needed commands, so an unknown KIND is reported ahead of a
    // misplaced option.
    if (line.action == Action::Generate && !FindHeadlessGenerator(line.kind)) {
        return fail("unknown KIND '" + line.kind + "' for --generate (" + HeadlessKinds() + ")");
    }
    if (line.action == Action::Upload) {
        if (!IsUploadKind(line.kind)) {
            return fail("unknown KIND '" + line.kind + "' for --upload (" + UploadKinds() + ")");
        }
        // Only covers an upload of another kind. With a different command, or none, the check of
        // needed commands below refuses the option.
        if (line.options.withMemory && line.kind != "controller") {
            return fail("--with-memory needs --upload controller");
        }
        // An empty board passes as not given, which leaves the choice to the settings.
        if (!line.options.board.empty() && !BoardChoiceNamed(line.options.board)) {
            return fail("unknown ID '" + line.options.board + "' for --board (" + BoardIds() + ")");
        }
    }
    // Goes through the options in the order typed and reports the first that does not fit.
    // "--json" alone leaves the action at Window, so the error is "--json needs --check". Options
    // without a needed command, such as "--celsius", pass with any action.
    for (const CommandLineOption* option : given) {
        if (option->needs && line.action != *option->needs) {
            // Used without a null test, which holds as long as each command named as needed in the
            // table has a row of its own there.
            const CommandLineOption* needed = FindCommandOption(*option->needs);
            std::string form(needed->name);
            // Adds the value's name, so that "--port" without an upload reads "--port needs
            // --upload KIND".
            if (!needed->valueName.empty()) {
                form += " " + std::string(needed->valueName);
            }
            return fail(std::string(option->name) + " needs " + form);
        }
    }
    // Reached only when nothing was refused; after a usage error, help or version, params keeps
    // its defaults.
    line.params = CmdLineParams::Parse(switches);
    return line;
}

// The literals join into one string, so each line needs its own "\n". The kinds and boards are
// written out here, while the error messages build theirs from HeadlessKinds, UploadKinds and
// BoardIds; a change to those lists has to be made here as well.
std::string UsageText() {
    return "Usage: twgen [SWITCH...]\n"
           "       twgen --generate KIND [--diff] [--celsius] [--pwm-slope] [--portal]\n"
           "                               [SWITCH...]\n"
           "       twgen --upload KIND [--port DEVICE] [--board ID] [--with-memory]\n"
           "                               [--celsius] [--pwm-slope] [--portal] [SWITCH...]\n"
           "       twgen --find-controller\n"
           "       twgen --check [--json] [SWITCH...]\n"
           "       twgen --export-settings FILE|-\n"
           "       twgen --import-settings FILE\n"
           "\n"
           "Configures the Tidewarden aquarium controller and writes its Arduino sketches.\n"
           "Without one of these commands the window opens.\n"
           "\n"
           "Switches (after - or /, for this run only):\n"
           "  dev          development libraries          normal      standard libraries\n"
           "  always       always save settings           prompt      ask before saving\n"
           "  never        never save settings\n"
           "  autodetect   detect the library version     force08x    target library 0.8.x\n"
           "  force09x     target library 0.9.x or later\n"
           "Another word is ignored, and named on standard error; a word starting with --\n"
           "that is none of the options below is a usage error.\n"
           "\n"
           "Headless generation from the saved settings, with no window:\n"
           "  --generate KIND   KIND is controller, features, memory or standard\n"
           "  --celsius         temperatures in Celsius (controller, memory)\n"
           "  --pwm-slope       the PWMSlope option (controller)\n"
           "  --portal          the portal call (controller)\n"
           "  --diff            write nothing; print how each file would differ from the\n"
           "                    one on disk (the installed header, the newest sketch of its\n"
           "                    kind) as a unified diff, /dev/null for a new file; line\n"
           "                    ends are not compared and stored secrets show as ********\n"
           "Each file written is printed on standard output; messages go to standard error,\n"
           "one line each. Exit status: 0 every file written (with --diff: the main file\n"
           "built), 1 not (also when a sketch was written but its features header was\n"
           "not), 2 usage error.\n"
           "\n"
           "Uploading to the controller, with no window:\n"
           "  --upload KIND     KIND is controller, memory or standard: generate as\n"
           "                    --generate KIND does, then compile the sketch (arduino-cli,\n"
           "                    or the Arduino IDE 1.x) and write it to the board (avrdude)\n"
           "  --port DEVICE     the board's serial device (/dev/ttyUSB0); it is still asked\n"
           "                    for its bootloader. Without it the ports are searched and\n"
           "                    the one controller found is used\n"
           "  --board ID        detect (the settings' choice when not given), uno (the\n"
           "                    bootloader at 115200 baud) or diecimila (at 57600)\n"
           "  --with-memory     upload the memory sketch first, wait while it stores the\n"
           "                    internal memory values, then the controller sketch\n"
           "Each file written is printed on standard output; the steps go to standard\n"
           "error (a bar on a terminal). The settings file is never written. Exit status:\n"
           "0 uploaded, 1 not (the reason on standard error), 2 usage error, 130 stopped by\n"
           "Ctrl-C (the compiler or avrdude is ended first; the bootloader stays).\n"
           "\n"
           "Finding the controller, with no window:\n"
           "  --find-controller ask each serial port, at 115200 and then 57600 baud, for the\n"
           "                    controller's bootloader (testing a port restarts its board)\n"
           "One line per port goes to standard output (\"ttyUSB0 - Tidewarden Controller\");\n"
           "progress and why a port gave no answer go to standard error. The ports are\n"
           "tested at once; Ctrl-C stops after the attempts under way.\n"
           "Exit status: 0 found, 1 not found, 2 usage error.\n"
           "  TWGEN_SERIAL_PORTS  colon-separated device paths tested instead of the\n"
           "                    computer's serial ports (/dev/ttyUSB0:/dev/pts/3)\n"
           "\n"
           "Checking the setup, with no window:\n"
           "  --check           report what building and uploading the sketch needs: the\n"
           "                    Arduino IDE, arduino-cli and its AVR core, avrdude (each\n"
           "                    with its version), every header the sketch Generate would\n"
           "                    write includes, the serial ports and whether you may open\n"
           "                    them (none is opened), the settings folder and the keyring\n"
           "  --json            the report as JSON\n"
           "One line per item goes to standard output: found, missing or warning, the item,\n"
           "then what was found or how to fix it. The settings file is never written.\n"
           "Exit status: 0 nothing missing (warnings allowed), 1 something missing, 2 usage\n"
           "error.\n"
           "\n"
           "Settings, with no window:\n"
           "  --export-settings FILE|-  write every saved setting but the Wifi password and\n"
           "                    the portal key to FILE as JSON (- for standard output)\n"
           "  --import-settings FILE    check such a file and save its values at once; the\n"
           "                    changes go to standard error. A file that is no export, from\n"
           "                    a newer TWGen or with a bad value is refused and nothing is\n"
           "                    saved. Exit status: 0 done, 1 not, 2 usage error.\n"
           "\n"
           "  --help            this text\n"
           "  --version         the program version\n";
}
