#pragma once

#include <QApplication>
#include <QTimer>
#include <functional>

#include "platform/SodiumSecretProtector.h"
#include "platform/XdgSystemFolders.h"
#include "shell/Services.h"
#include "support/FixedClock.h"
#include "support/MemorySettingsStore.h"
#include "support/RecordingLauncher.h"
#include "support/ScriptedPrompter.h"
#include "support/UserFolders.h"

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

// What a window test works through: a fresh home and program search path, a
// store in memory, scripted boxes, a clock fixed at 03/29/2012 01:34, recorded
// process starts, the real folders of that home and secrets keyed in it.
struct WindowServices {
    UserFolders user;
    MemorySettingsStore store;
    WindowPrompter prompter;
    FixedClock clock{2012, 3, 29, 1, 34};
    RecordingLauncher launcher;
    XdgSystemFolders folders;
    SodiumSecretProtector secrets{user.home() + "/TWGen.key"};
    Services services{store, prompter, clock, launcher, folders, secrets};

    // The folder of the sketch the fixed clock names, and its file.
    std::string sketchPath(const std::string& extension) const {
        return user.sketchbook() + "/TW_032912_0134/TW_032912_0134" + extension;
    }
    std::string headerPath() const {
        return user.sketchbook() + "/libraries/Tidewarden_Features/Tidewarden_Features.h";
    }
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
