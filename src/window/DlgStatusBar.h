#pragma once

#include <QStatusBar>

class QLabel;

// The main window's status bar: pane 0 stretches and holds the message, pane 1
// holds the serial port of the controller Find Controller found. Both panes
// are labels whose text is the status, so screen readers read it.
class DlgStatusBar : public QStatusBar {
    Q_OBJECT

public:
    explicit DlgStatusBar(QWidget* parent = nullptr);

    void SetMessage(const QString& text);
    QString message() const;

    void SetControllerPort(const QString& deviceName);
    QString controllerPort() const;

private:
    QLabel* message_;
    QLabel* port_;
};
