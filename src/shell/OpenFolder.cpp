// SPDX-License-Identifier: GPL-3.0-or-later
#include "shell/OpenFolder.h"

#include "shell/ProcessLauncher.h"
#include "shell/Prompter.h"
#include "shell/SystemFolders.h"

bool OpenFolder(const std::string& folder, SystemFolders& folders, ProcessLauncher& launcher,
                Prompter& prompter) {
    const std::string lead = "Unable to open the folder:\n\n" + folder + "\n\n";
    const auto opener = folders.FindProgram(kDesktopOpener);
    if (!opener) {
        prompter.Inform(lead + "No file manager was found (" + std::string(kDesktopOpener) +
                        " is not installed).");
        return false;
    }
    if (!launcher.Start(*opener, {folder}, {})) {
        prompter.Inform(lead + std::string(kDesktopOpener) + " could not be started.");
        return false;
    }
    return true;
}
