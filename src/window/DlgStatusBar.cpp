#include "window/DlgStatusBar.h"

#include <QLabel>

#include "resources/ControlIds.h"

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
    addWidget(message_, 1);
    addPermanentWidget(port_);
}

void DlgStatusBar::SetMessage(const QString& text) {
    message_->setText(text);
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
