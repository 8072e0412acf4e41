// SPDX-License-Identifier: GPL-3.0-or-later
#include "shell/ArduinoEnvironment.h"

#include "shell/AppSettings.h"
#include "shell/ProcessLauncher.h"
#include "shell/Prompter.h"
#include "shell/SystemFolders.h"

// Sets up the folders and the library version, and finds the IDE when the lookup asks for it; the
// launch methods then work from that state. The folders come first because both the version and
// the tool search depend on them. Refresh repeats the later steps for a new choice with the
// folders already known, so it must follow Initialise. Without a lookup, the tools, the program
// path and ArduinoFound keep the values they had.
void ArduinoEnvironment::Initialise(const AppSettings& settings, SystemFolders& folders,
                                    FileReplacer& files, Prompter& prompter, IdeLookup ide) {
    paths = EnsureFolders(folders, files, prompter, ide);
    standardMode = settings.DevelopmentLibraries == LibraryMode::Standard;
    if (ide == IdeLookup::Find) {
        Refresh(settings.DevLibraryVersion, folders);
        return;
    }
    libraryVersion.choice = settings.DevLibraryVersion;
    ResolveLibraryVersion(libraryVersion, paths.LibrariesFolder);
}

// The steps build on each other: the tool search gives the program path, and ArduinoFound is
// derived from that path, so the two cannot disagree after a refresh.
void ArduinoEnvironment::Refresh(LibraryChoice choice, SystemFolders& folders) {
    libraryVersion.choice = choice;
    ResolveLibraryVersion(libraryVersion, paths.LibrariesFolder);
    tools = FindArduinoTools(ToolSearchFor(paths.IdeFolder, folders), folders);
    ideProgram = tools.IdeProgram();
    ArduinoFound = !ideProgram.empty();
}

// Does not check ArduinoFound itself; LaunchStep does so before calling. False means the start
// failed and the user has been told.
bool ArduinoEnvironment::LaunchSketch(const SketchName& sketch, ProcessLauncher& launcher,
                                      Prompter& prompter) const {
    if (!launcher.Start(ideProgram, {sketch.path}, paths.IdeFolder)) {
        prompter.Inform("Failed to launch arduino.exe");
        return false;
    }
    return true;
}

void ArduinoEnvironment::LaunchStep(const SketchName& sketch, LaunchTrigger trigger,
                                    LaunchPolicy policy, ProcessLauncher& launcher,
                                    Prompter& prompter) const {
    // Checked before the policy, so the user is not asked about a launch that could not happen.
    if (sketch.path.empty() || !ArduinoFound) {
        return;
    }
    // The order decides who gets asked: the button launches under every policy, even Never, and
    // Always needs no question. Only Ask without the button reaches the prompt.
    const bool launch = trigger == LaunchTrigger::LaunchButton || policy == LaunchPolicy::Always ||
                        (policy == LaunchPolicy::Ask && prompter.AskYesNo(kLaunchQuestion));
    if (launch) {
        LaunchSketch(sketch, launcher, prompter);
    }
}

// Only starts another copy of the program. The running one is not ended here, so true leaves that
// to the caller.
bool RestartProgram(SystemFolders& folders, ProcessLauncher& launcher, Prompter& prompter) {
    if (!launcher.Start(folders.SelfExecutable(), {}, {})) {
        prompter.Inform("Failed to restart");
        return false;
    }
    return true;
}
