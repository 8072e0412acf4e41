// SPDX-License-Identifier: GPL-3.0-or-later
#include <iostream>
#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "cli/CommandLine.h"
#include "cli/HeadlessCheck.h"
#include "cli/HeadlessFindController.h"
#include "cli/HeadlessPrompter.h"
#include "cli/HeadlessRun.h"
#include "cli/HeadlessSettings.h"
#include "cli/HeadlessUpload.h"
#include "platform/DesktopKeyStore.h"
#include "platform/JsonSettingsStore.h"
#include "platform/PosixFileReplacer.h"
#include "platform/PosixProcessLauncher.h"
#include "platform/PosixProcessRunner.h"
#include "platform/PosixSerialPorts.h"
#include "platform/PosixSystemChecks.h"
#include "platform/PosixTemporaryFolders.h"
#include "platform/SodiumSecretProtector.h"
#include "platform/SystemClock.h"
#include "platform/XdgSystemFolders.h"
#include "shell/ProgramVersion.h"
#ifdef TWGEN_GUI
#include "WindowModule.h"
#endif

namespace {

#ifdef TWGEN_GUI
using Window = std::optional<WindowModule>;
#else
// Lets main declare and pass a Window in a build without TWGEN_GUI too, where WindowPossible
// leaves it untouched and returns false.
struct Window {};
#endif

// Whether the window can be tried, its module loaded into window; says why
// not in one line otherwise.
bool WindowPossible([[maybe_unused]] Window& window) {
#ifdef TWGEN_GUI
    // Constructing the WindowModule is what loads the module, so the optional stays empty unless
    // the window was asked for.
    window.emplace();
    if (!window->loaded()) {
        std::cerr << "twgen: cannot load the window (" << window->error()
                  << "); use --generate KIND (see 'twgen --help').\n";
        return false;
    }
    // Asked only once loaded() holds, because DisplayConfigured calls through a pointer that may
    // be null after a failed load.
    if (window->DisplayConfigured()) {
        return true;
    }
    std::cerr << "twgen: no display to open the window on (DISPLAY, WAYLAND_DISPLAY and "
                 "QT_QPA_PLATFORM are unset); use --generate KIND (see 'twgen --help').\n";
#else
    std::cerr << "twgen: this build has no window; use --generate KIND (see 'twgen --help').\n";
#endif
    return false;
}

}  // namespace

// Settles what needs no services first, then builds the platform objects step by step, several
// commands returning as soon as they have what they use. The exit code is 0 for help and version,
// 1 when the window cannot be opened, 2 for a usage error, and otherwise what the command returns.
int main(int argc, char** argv) {
    // Declared in main's own scope because WindowPossible fills it inside the switch and RunWindow
    // is called through it at the end.
    Window windowModule;
    // Leaves out the program's name: for "twgen --generate controller" argc is 3, and Parse gets
    // the two strings after it.
    const CommandLine line = CommandLine::Parse(std::vector<std::string>(argv + 1, argv + argc));
    // Notices go to standard error, which keeps them out of output that a caller reads from
    // standard output.
    for (const std::string& notice : line.notices) {
        std::cerr << "twgen: " << notice << '\n';
    }
    switch (line.action) {
        case CommandLine::Action::Help:
            std::cout << UsageText();
            return 0;
        case CommandLine::Action::Version:
            std::cout << "TWGen " << ProgramVersion() << '\n';
            return 0;
        case CommandLine::Action::UsageError:
            std::cerr << "twgen: " << line.error << "\nTry 'twgen --help'.\n";
            return 2;
        case CommandLine::Action::Window:
            if (!WindowPossible(windowModule)) {
                return 1;
            }
            break;
        // Named one by one without a default, so that a compiler's switch warnings can point out a
        // new action not yet handled here.
        case CommandLine::Action::Generate:
        case CommandLine::Action::Upload:
        case CommandLine::Action::FindController:
        case CommandLine::Action::Check:
        case CommandLine::Action::ExportSettings:
        case CommandLine::Action::ImportSettings:
            break;
    }
    HeadlessPrompter prompter(std::cerr);
    SystemClock clock;
    XdgSystemFolders folders;
    PosixFileReplacer files;
    // Has to return before the store below is made, which would be read-only for this action.
    if (line.action == CommandLine::Action::ImportSettings) {
        // The one headless command that writes the settings file.
        JsonSettingsStore store(JsonSettingsStore::DefaultPath());
        return RunSettingsImport(line.file, store, prompter, folders, clock, files);
    }
    PosixSerialPorts serial(PosixSerialPorts::PortListFromEnvironment());
    if (line.action == CommandLine::Action::FindController) {
        return RunFindControllerCommand(serial, std::cout, std::cerr);
    }
    // When this is true, WindowPossible has already succeeded, so windowModule holds a loaded
    // module.
    const bool window = line.action == CommandLine::Action::Window;
    // A headless run never creates, moves or changes the settings file.
    JsonSettingsStore store(
        JsonSettingsStore::DefaultPath(),
        window ? JsonSettingsStore::Access::ReadWrite : JsonSettingsStore::Access::ReadOnly);
    if (line.action == CommandLine::Action::ExportSettings) {
        return RunSettingsExport(line.file, store, files, prompter, std::cout);
    }
    PosixProcessLauncher launcher;
    // Reads the key wherever it is; only sealing a secret moves it.
    SodiumSecretProtector secrets(
        std::make_unique<DesktopKeyStore>(SodiumSecretProtector::DefaultPath()));
    PosixProcessRunner runner;
    PosixSystemChecks checks(SodiumSecretProtector::DefaultPath());
    PosixTemporaryFolders temporary;
    // Matched by position, not by name, so the order here has to follow that of Services.
    Services services{store,  prompter, clock,  launcher, folders,  secrets,
                      serial, files,    runner, checks,   temporary};
#ifdef TWGEN_GUI
    if (window) {
        return windowModule->RunWindow(argc, argv, line.params, services);
    }
#endif
    if (line.action == CommandLine::Action::Upload) {
        return RunUploadCommand(line, services, std::cout, std::cerr);
    }
    if (line.action == CommandLine::Action::Check) {
        return RunCheckCommand(line, services, std::cout);
    }
    // Only Generate is left here: the other actions have returned above, and without TWGEN_GUI the
    // Window action already ended in the switch with 1.
    return RunHeadless(line, services, std::cout);
}
