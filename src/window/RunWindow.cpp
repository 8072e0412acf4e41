// SPDX-License-Identifier: GPL-3.0-or-later
#include "window/RunWindow.h"

#include <QApplication>
#include <cstdio>
#include <cstdlib>
#include <string>
#include <vector>

#include "program/ProgramState.h"
#include "shell/Services.h"
#include "widgets/QtPrompter.h"
#include "window/FirstFrameExit.h"
#include "window/TWGenDlg.h"

namespace {

bool IsSet(const char* name) {
    const char* value = std::getenv(name);
    return value && *value;
}

// While the toolkit starts, its messages are held back: when it cannot open
// the display they would only precede its abort, which becomes one line and
// exit status 1 instead; otherwise they are passed on.
class StartupMessages {
public:
    StartupMessages() { previous_ = qInstallMessageHandler(&StartupMessages::Hold); }

    ~StartupMessages() {
        qInstallMessageHandler(previous_);
        for (const Held& message : held_) {
            previous_(message.type, QMessageLogContext(), message.text);
        }
        held_.clear();
    }

    StartupMessages(const StartupMessages&) = delete;
    StartupMessages& operator=(const StartupMessages&) = delete;

private:
    struct Held {
        QtMsgType type;
        QString text;
    };

    static void Hold(QtMsgType type, const QMessageLogContext&, const QString& text) {
        if (type != QtFatalMsg) {
            held_.push_back({type, text});
            return;
        }
        // The first held warning says why ("could not connect to display ...").
        const QString reason = held_.empty() ? text : held_.front().text;
        std::fprintf(stderr,
                     "twgen: cannot open the window (%s); use --generate KIND (see 'twgen "
                     "--help').\n",
                     reason.simplified().toLocal8Bit().constData());
        std::fflush(stderr);
        std::_Exit(1);
    }

    static inline QtMessageHandler previous_ = nullptr;
    static inline std::vector<Held> held_;
};

}  // namespace

bool DisplayConfigured() {
    return IsSet("DISPLAY") || IsSet("WAYLAND_DISPLAY") || IsSet("QT_QPA_PLATFORM");
}

int RunWindow(int& argc, char** argv, const CmdLineParams& params, const Services& platform) {
    std::optional<StartupMessages> startup(std::in_place);
    QApplication application(argc, argv);
    startup.reset();
    // The desktop finds the program's entry, and so its icon, by this name.
    QGuiApplication::setDesktopFileName(QStringLiteral(TWGEN_APP_ID));

    QtPrompter prompter;
    Services services = platform.With(prompter);
    ProgramState program = ProgramState::Start(params, services);
    TWGenDlg window(services, program);
    prompter.SetMainWindow(&window);
    FirstFrameExit::WatchIfAsked(window);
    window.show();
    return QApplication::exec();
}
