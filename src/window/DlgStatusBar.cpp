// SPDX-License-Identifier: GPL-3.0-or-later
#include "window/DlgStatusBar.h"

#include <QFileInfo>
#include <QKeyEvent>
#include <QLabel>
#include <QMouseEvent>

#include "resources/ControlIds.h"

// Shows a message and a port name in two labels, and lets the user press the message while a file
// is attached to it. SetMessage keeps that file in file_ and derives the label's tooltip, focus
// policy and cursor from it. The event filter installed on the message label reads the same file_
// to decide whether a click or a key press becomes a folderRequested signal.
DlgStatusBar::DlgStatusBar(QWidget* parent)
    : QStatusBar(parent), message_(new QLabel(this)), port_(new QLabel(this)) {
    setObjectName(QString::number(ControlId::kStatusBar));
    message_->setObjectName(QStringLiteral("pane0"));
    port_->setObjectName(QStringLiteral("pane1"));
    message_->setTextFormat(Qt::PlainText);
    port_->setTextFormat(Qt::PlainText);
    // Wide enough for a device name such as ttyUSB10.
    port_->setMinimumWidth(port_->fontMetrics().horizontalAdvance(QStringLiteral("ttyUSB10")) +
                           port_->fontMetrics().averageCharWidth() * 2);
    message_->installEventFilter(this);
    addWidget(message_, 1);
    addPermanentWidget(port_);
}

void DlgStatusBar::SetMessage(const QString& text, const QString& file) {
    message_->setText(text);
    // An empty text drops the file as well, so a cleared message cannot be pressed. Everything
    // below tests file_, not the file argument.
    file_ = text.isEmpty() ? QString() : file;
    message_->setToolTip(file_);
    message_->setAccessibleDescription(
        file_.isEmpty() ? QString() : file_ + QStringLiteral(" (press to open its folder)"));
    message_->setFocusPolicy(file_.isEmpty() ? Qt::NoFocus : Qt::TabFocus);
    if (file_.isEmpty()) {
        message_->unsetCursor();
    } else {
        message_->setCursor(Qt::PointingHandCursor);
    }
}

bool DlgStatusBar::eventFilter(QObject* watched, QEvent* event) {
    // A message that can be pressed is underlined while it has the keyboard's focus.
    if (watched == message_ &&
        (event->type() == QEvent::FocusIn || event->type() == QEvent::FocusOut)) {
        QFont font = message_->font();
        font.setUnderline(event->type() == QEvent::FocusIn);
        message_->setFont(font);
    }
    if (watched == message_ && !file_.isEmpty()) {
        const bool clicked = event->type() == QEvent::MouseButtonRelease &&
                             static_cast<QMouseEvent*>(event)->button() == Qt::LeftButton;
        const bool pressed = event->type() == QEvent::KeyPress &&
                             (static_cast<QKeyEvent*>(event)->key() == Qt::Key_Return ||
                              static_cast<QKeyEvent*>(event)->key() == Qt::Key_Enter ||
                              static_cast<QKeyEvent*>(event)->key() == Qt::Key_Space);
        if (clicked || pressed) {
            // For a message about /tmp/out/a.ino the signal carries /tmp/out.
            Q_EMIT folderRequested(QFileInfo(file_).absolutePath());
            // The event ends here: neither the label nor the base class handles it after the
            // signal.
            return true;
        }
    }
    return QStatusBar::eventFilter(watched, event);
}

QString DlgStatusBar::message() const {
    return message_->text();
}

void DlgStatusBar::SetControllerPort(const QString& deviceName) {
    port_->setText(deviceName);
}

QString DlgStatusBar::controllerPort() const {
    return port_->text();
}
