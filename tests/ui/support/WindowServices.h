// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <QApplication>
#include <QTimer>
#include <filesystem>
#include <functional>

#include "program/ProgramState.h"
#include "shell/Services.h"
#include "support/FakeSecretProtector.h"
#include "support/FakeSerialPorts.h"
#include "support/FakeSystemChecks.h"
#include "support/FakeSystemFolders.h"
#include "support/FakeTemporaryFolders.h"
#include "support/FixedClock.h"
#include "support/MemorySettingsStore.h"
#include "support/RecordingFileReplacer.h"
#include "support/RecordingLauncher.h"
#include "support/ScriptedPrompter.h"
#include "support/ScriptedRunner.h"
#include "support/TempDir.h"

// Scripted boxes that can also act while a question is up, as a user could.
class WindowPrompter : public ScriptedPrompter {
public:
    bool Ask(std::string_view question, MessageIcon icon) override {
        if (whileAsking) {
            whileAsking(question);
        }
        return ScriptedPrompter::Ask(question, icon);
    }

    std::function<void(std::string_view question)> whileAsking;
};

// What a window test works through: a fresh folder standing for the home
// (programs under home/opt, the sketchbook home/Arduino), a store in memory,
// scripted boxes, a clock fixed at 03/29/2012 01:34, recorded process starts,
// secrets kept without the real cipher and serial ports a test sets.
struct WindowServices {
    WindowServices() {
        std::filesystem::create_directory(root / "opt");
        folders.programFiles = root / "opt";
        folders.documents = root.path();
    }

    // The program's records as a start with these settings makes them (the
    // mode, save policy and library choice as if given by switches).
    ProgramState Start(const AppSettings& settings) {
        CmdLineParams params;
        params.modeOverride = settings.DevelopmentLibraries;
        params.savePolicyOverride = settings.RegistrySavePrompt;
        params.libraryVersionOverride = settings.DevLibraryVersion;
        ProgramState program = ProgramState::Start(params, services);
        program.settings.LaunchArduino = settings.LaunchArduino;
        return program;
    }

    std::string ideFolder() const { return root / "opt/Tidewarden Controller"; }
    std::string sketchbook() const { return root / "Arduino"; }
    // The sketch the fixed clock names.
    std::string sketchPath(const std::string& extension) const {
        return sketchbook() + "/TW_032912_0134/TW_032912_0134" + extension;
    }
    std::string headerPath() const {
        return sketchbook() + "/libraries/Tidewarden_Features/Tidewarden_Features.h";
    }

    TempDir root;
    MemorySettingsStore store;
    WindowPrompter prompter;
    FixedClock clock{2012, 3, 29, 1, 34};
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
};

// Runs act on the modal dialog as soon as one is up (for code that opens a
// dialog with exec()); gives up after five seconds.
inline void WhenModal(std::function<void(QWidget*)> act) {
    auto* timer = new QTimer;
    timer->setInterval(10);
    QObject::connect(timer, &QTimer::timeout, [timer, left = 500, act = std::move(act)]() mutable {
        QWidget* modal = QApplication::activeModalWidget();
        if (modal || --left == 0) {
            timer->stop();
            timer->deleteLater();
        }
        if (modal) {
            act(modal);
        }
    });
    timer->start();
}
