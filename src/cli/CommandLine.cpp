#include "cli/CommandLine.h"

#include <optional>

#include "cli/HeadlessRun.h"

CommandLine CommandLine::Parse(const std::vector<std::string>& arguments) {
    CommandLine line;
    std::vector<std::string> switches;
    // The settings command asked for; another command with it is a usage error.
    std::optional<Action> settingsCommand;
    auto fail = [&line](std::string reason) {
        line.action = Action::UsageError;
        line.error = std::move(reason);
        return line;
    };
    for (std::size_t i = 0; i < arguments.size(); ++i) {
        const std::string& argument = arguments[i];
        if (argument == "--help" || argument == "-h") {
            line.action = Action::Help;
            return line;
        }
        if (argument == "--version") {
            line.action = Action::Version;
            return line;
        }
        if (argument == "--generate" || argument.starts_with("--generate=")) {
            if (line.action == Action::Generate) {
                return fail("--generate may be given only once");
            }
            if (line.action == Action::FindController) {
                return fail("--generate and --find-controller cannot be given together");
            }
            if (argument == "--generate") {
                if (i + 1 == arguments.size()) {
                    return fail("--generate needs a KIND");
                }
                line.kind = arguments[++i];
            } else {
                line.kind = argument.substr(std::string("--generate=").size());
            }
            line.action = Action::Generate;
        } else if (argument == "--find-controller") {
            if (line.action == Action::Generate) {
                return fail("--generate and --find-controller cannot be given together");
            }
            line.action = Action::FindController;
        } else if (argument == "--export-settings" || argument == "--import-settings") {
            if (line.action != Action::Window) {
                return fail(argument + " cannot be given with another command");
            }
            if (i + 1 == arguments.size()) {
                return fail(argument + " needs a FILE");
            }
            line.file = arguments[++i];
            line.action =
                argument == "--export-settings" ? Action::ExportSettings : Action::ImportSettings;
            settingsCommand = line.action;
        } else if (argument == "--celsius") {
            line.options.celsius = true;
        } else if (argument == "--pwm-slope") {
            line.options.pwmSlope = true;
        } else if (argument == "--portal") {
            line.options.portal = true;
        } else if (argument == "--diff") {
            line.options.diff = true;
        } else {
            switches.push_back(argument);
        }
    }
    if (settingsCommand && line.action != *settingsCommand) {
        return fail(std::string(*settingsCommand == Action::ExportSettings ? "--export-settings"
                                                                           : "--import-settings") +
                    " cannot be given with another command");
    }
    if (line.action == Action::Generate && !FindHeadlessGenerator(line.kind)) {
        return fail("unknown KIND '" + line.kind + "' for --generate (" + HeadlessKinds() + ")");
    }
    if (line.options.diff && line.action != Action::Generate) {
        return fail("--diff needs --generate KIND");
    }
    line.params = CmdLineParams::Parse(switches);
    return line;
}

std::string UsageText() {
    return "Usage: twgen [SWITCH...]\n"
           "       twgen --generate KIND [--diff] [--celsius] [--pwm-slope] [--portal]\n"
           "                               [SWITCH...]\n"
           "       twgen --find-controller\n"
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
           "Each file written is printed on standard output; messages go to standard error.\n"
           "Exit status: 0 written (or, with --diff, built), 1 not, 2 usage error.\n"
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
