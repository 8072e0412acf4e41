#include <iostream>
#include <memory>
#include <string>
#include <vector>

#include "cli/CommandLine.h"
#include "cli/HeadlessFindController.h"
#include "cli/HeadlessPrompter.h"
#include "cli/HeadlessRun.h"
#include "platform/DesktopKeyStore.h"
#include "platform/JsonSettingsStore.h"
#include "platform/PosixProcessLauncher.h"
#include "platform/PosixSerialPorts.h"
#include "platform/SodiumSecretProtector.h"
#include "platform/SystemClock.h"
#include "platform/XdgSystemFolders.h"
#include "shell/ProgramVersion.h"

int main(int argc, char** argv) {
    const CommandLine line = CommandLine::Parse(std::vector<std::string>(argv + 1, argv + argc));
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
            std::cerr << "twgen: this build has no window yet; use --generate KIND "
                         "(see 'twgen --help').\n";
            return 1;
        case CommandLine::Action::Generate:
        case CommandLine::Action::FindController:
            break;
    }
    PosixSerialPorts serial(PosixSerialPorts::PortListFromEnvironment());
    if (line.action == CommandLine::Action::FindController) {
        return RunFindControllerCommand(serial, std::cout, std::cerr);
    }
    // A headless run never creates, moves or changes the settings file.
    JsonSettingsStore store(JsonSettingsStore::DefaultPath(), JsonSettingsStore::Access::ReadOnly);
    HeadlessPrompter prompter(std::cerr);
    SystemClock clock;
    PosixProcessLauncher launcher;
    XdgSystemFolders folders;
    // Reads the key wherever it is; only sealing a secret moves it.
    SodiumSecretProtector secrets(
        std::make_unique<DesktopKeyStore>(SodiumSecretProtector::DefaultPath()));
    Services services{store, prompter, clock, launcher, folders, secrets, serial};
    return RunHeadless(line, services, std::cout);
}
