// SPDX-License-Identifier: GPL-3.0-or-later
#include "window/FirstFrameExit.h"

#include <QEvent>
#include <QFile>
#include <QTabWidget>
#include <QTimer>
#include <cstdio>
#include <cstdlib>

namespace {

// The process's peak resident memory in KiB, from the kernel's VmHWM line; 0
// when it cannot be read.
long long PeakKibibytes() {
    QFile status(QStringLiteral("/proc/self/status"));
    if (!status.open(QIODevice::ReadOnly | QIODevice::Text)) {
        return 0;
    }
    const QByteArray key = QByteArrayLiteral("VmHWM:");
    for (QByteArray line = status.readLine(); !line.isEmpty(); line = status.readLine()) {
        if (line.startsWith(key)) {
            return line.mid(key.size()).trimmed().split(' ').value(0).toLongLong();
        }
    }
    return 0;
}

}  // namespace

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
        std::printf("%d %d %d %lld\n", window_.width(), window_.height(), tabs ? tabs->count() : 0,
                    PeakKibibytes());
        // Runs once this paint is done and the frame has gone to the screen.
        QTimer::singleShot(0, [] {
            std::fflush(nullptr);
            std::_Exit(0);
        });
    }
    return false;
}
