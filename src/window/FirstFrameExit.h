// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <QObject>
#include <QWidget>

// How the window's start is measured: when TWGEN_EXIT_AFTER_FIRST_FRAME is
// set, the program ends as soon as the window's first frame has been drawn,
// without running anything after it, printing the window's width, height and
// number of tabs (so that a baseline can show the same frame) and the
// program's peak resident memory in KiB so far (the kernel's VmHWM), e.g.
// "577 539 5 36120". Does nothing otherwise.
class FirstFrameExit : public QObject {
    Q_OBJECT

public:
    static void WatchIfAsked(QWidget& window);

protected:
    bool eventFilter(QObject* watched, QEvent* event) override;

private:
    explicit FirstFrameExit(QWidget& window) : QObject(&window), window_(window) {}

    QWidget& window_;
};
