/*
 * When asked to, prints the window's size and tab count at its first paint event, then ends the
 * process from a zero timer.
 */
#include "shell/ui/FirstFrameExit.h"

#include <QEvent>
#include <QTabWidget>
#include <QTimer>
#include <cstdio>
#include <cstdlib>

void FirstFrameExit::WatchIfAsked(QWidget& window) {
    if (qEnvironmentVariableIsEmpty("TWGEN_EXIT_AFTER_FIRST_FRAME")) {
        return;
    }
    window.installEventFilter(new FirstFrameExit(window));
}

bool FirstFrameExit::eventFilter(QObject* watched, QEvent* event) {
    if (event->type() == QEvent::Paint) {
        watched->removeEventFilter(this);
        const auto* tabs = window_.findChild<const QTabWidget*>();
        std::printf("%d %d %d\n", window_.width(), window_.height(), tabs ? tabs->count() : 0);
        // Runs once this paint is done and the frame has gone to the screen.
        QTimer::singleShot(0, [] {
            // _Exit runs no destructors or exit handlers and need not flush, so the printed line
            // is flushed first.
            std::fflush(nullptr);
            std::_Exit(0);
        });
    }
    return false;
}
