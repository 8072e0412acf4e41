// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <filesystem>
#include <functional>

#include "program/ProgramState.h"
#include "shell/AppSettings.h"
#include "shell/ArduinoEnvironment.h"
#include "shell/Generation.h"
#include "shell/Services.h"
#include "support/FakeSecretProtector.h"
#include "support/FakeSerialPorts.h"
#include "support/FakeSystemChecks.h"
#include "support/FakeSystemFolders.h"
#include "support/FakeTemporaryFolders.h"
#include "support/FixedClock.h"
#include "support/RecordingFileReplacer.h"
#include "support/RecordingLauncher.h"
#include "support/RecordingSettingsStore.h"
#include "support/ScriptedPrompter.h"
#include "support/ScriptedRunner.h"
#include "support/TempDir.h"

// The services of one test, all of them doubles, and the Arduino environment
// of a fresh folder: the sketchbook root/Arduino with its libraries folder,
// the IDE root/ide/arduino (found), the 0.9.x library. The settings neither
// save nor launch until a test says otherwise.
struct TestServices {
    explicit TestServices(FixedClock time = FixedClock(2012, 3, 29, 1, 34)) : clock(time) {
        arduino.paths.IdeFolder = root / "ide";
        arduino.paths.SketchbookFolder = root / "Arduino";
        arduino.paths.LibrariesFolder = root / "Arduino/libraries";
        arduino.ideProgram = root / "ide/arduino";
        arduino.ArduinoFound = true;
        arduino.libraryVersion.generation = LibraryGeneration::V09x;
        settings.RegistrySavePrompt = SavePolicy::Never;
        settings.LaunchArduino = LaunchPolicy::Never;
    }

    // The context of one Generate on these services.
    GenerationContext Context(std::function<void(const GenerationResult&)> showStatus = {}) {
        return {services, settings, arduino, std::move(showStatus)};
    }

    // Puts the fake known folders into root, for a start that finds its own
    // folders: program files in root/programFiles (created), documents in root.
    void KnownFoldersInRoot(std::string_view programFiles) {
        folders.programFiles = root / programFiles;
        folders.documents = root.path();
        std::filesystem::create_directories(*folders.programFiles);
    }

    // A path inside the sketchbook.
    std::string InSketchbook(std::string_view name) const {
        return arduino.paths.SketchbookFolder + "/" + std::string(name);
    }

    TempDir root;
    RecordingSettingsStore store;
    ScriptedPrompter prompter;
    FixedClock clock;
    RecordingLauncher launcher;
    FakeSystemFolders folders;
    FakeSecretProtector secrets;
    FakeSerialPorts serial;
    RecordingFileReplacer files;
    ScriptedRunner runner;
    FakeSystemChecks checks;
    FakeTemporaryFolders temporary;
    Services services{store,  prompter, clock,  launcher, folders,  secrets,
                      serial, files,    runner, checks,   temporary};
    // The run's records, for what takes them whole (the pages); the settings
    // and the environment are theirs.
    ProgramState records;
    AppSettings& settings = records.settings;
    ArduinoEnvironment& arduino = records.arduino;
};
