#pragma once

#include <QObject>

class QWidget;

// How the window's start is measured: when TWGEN_EXIT_AFTER_FIRST_FRAME is
// set, the program ends as soon as the window's first frame has been drawn,
// without running anything after it. Does nothing otherwise.
class FirstFrameExit : public QObject {
    Q_OBJECT

public:
    static void WatchIfAsked(QWidget& window);

protected:
    bool eventFilter(QObject* watched, QEvent* event) override;

private:
    explicit FirstFrameExit(QObject* parent) : QObject(parent) {}
};
