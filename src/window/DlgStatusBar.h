// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <QStatusBar>

class QLabel;

// The main window's status bar: pane 0 stretches and holds the message, pane 1
// holds the serial port of the controller Find Controller found. Both panes
// are labels whose text is the status, so screen readers read it. A message
// about a written file gives its full path as the tooltip, and a click on it
// (or Enter or Space once it has the focus) asks for the file's folder.
class DlgStatusBar : public QStatusBar {
    Q_OBJECT

public:
    explicit DlgStatusBar(QWidget* parent = nullptr);

    // The message, and the file it is about (none: empty).
    void SetMessage(const QString& text, const QString& file = {});
    QString message() const;
    QString messageFile() const { return file_; }

    void SetControllerPort(const QString& deviceName);
    QString controllerPort() const;

Q_SIGNALS:
    // The user asked for the folder of the message's file.
    void folderRequested(const QString& folder);

protected:
    bool eventFilter(QObject* watched, QEvent* event) override;

private:
    QLabel* message_;
    QString file_;
    QLabel* port_;
};
