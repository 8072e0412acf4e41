// SPDX-License-Identifier: GPL-3.0-or-later
#include "serial/ui/ComPortListDlg.h"

#include <QHBoxLayout>
#include <QLabel>
#include <QListWidget>
#include <QPlainTextEdit>
#include <QPushButton>
#include <QVBoxLayout>

#include "resources/SerialControlIds.h"

// Builds the result list and, below it, a text field that follows the selection. The entries are
// turned into rows once, and the list items are added in the order of rows_, so a list row number
// is also an index into rows_. ShowReason depends on that: sorting or filtering the widget alone
// would pair a port with another port's reason. The dialog keeps its own rows and changes nothing
// outside itself.
ComPortListDlg::ComPortListDlg(const std::vector<ComPortEntry>& entries, QWidget* parent)
    : QDialog(parent),
      rows_(ComPortListRows(entries)),
      list_(new QListWidget(this)),
      reason_(new QPlainTextEdit(this)) {
    setWindowTitle(QStringLiteral("Serial Port List"));
    const QString listText = QStringLiteral("List of the available serial ports:");
    auto* listLabel = new QLabel(listText, this);
    listLabel->setBuddy(list_);
    // A list view takes no name from its buddy label.
    list_->setAccessibleName(listText);
    list_->setObjectName(QString::number(ControlId::kComPortList));
    for (const ComPortListRow& row : rows_) {
        list_->addItem(QString::fromStdString(row.text));
    }
    auto* reasonLabel = new QLabel(QStringLiteral("Why no controller answered:"), this);
    reasonLabel->setBuddy(reason_);
    reason_->setObjectName(QStringLiteral("reason"));
    reason_->setReadOnly(true);
    // Without this, Tab would be taken by the text field and keyboard users could not move on to
    // the buttons.
    reason_->setTabChangesFocus(true);
    // Room for four lines of text, plus the frame and the document margin at both top and bottom.
    // Longer reasons scroll.
    reason_->setFixedHeight(
        reason_->fontMetrics().lineSpacing() * 4 +
        2 * (reason_->frameWidth() + int(reason_->document()->documentMargin())));
    // Connected before the first row is selected, so that this selection already fills in the
    // reason. In an empty list nothing gets selected and the field stays blank.
    connect(list_, &QListWidget::currentRowChanged, this, &ComPortListDlg::ShowReason);
    list_->setCurrentRow(0);

    auto* ok = new QPushButton(QStringLiteral("OK"), this);
    ok->setObjectName(QString::number(ControlId::kComPortListOk));
    // Auto-default buttons become the default when they get the focus. It is off on both buttons
    // so that OK keeps that role.
    ok->setAutoDefault(false);
    ok->setDefault(true);
    connect(ok, &QPushButton::clicked, this, &QDialog::accept);
    auto* cancel = new QPushButton(QStringLiteral("Cancel"), this);
    cancel->setObjectName(QString::number(ControlId::kComPortListCancel));
    cancel->setAutoDefault(false);
    connect(cancel, &QPushButton::clicked, this, &QDialog::reject);

    auto* buttons = new QVBoxLayout;
    buttons->addWidget(ok);
    buttons->addWidget(cancel);
    buttons->addStretch();
    auto* listColumn = new QVBoxLayout;
    listColumn->addWidget(listLabel);
    listColumn->addWidget(list_);
    listColumn->addWidget(reasonLabel);
    listColumn->addWidget(reason_);
    auto* layout = new QHBoxLayout(this);
    layout->addLayout(listColumn, 1);
    layout->addLayout(buttons);
    setMinimumSize(fontMetrics().averageCharWidth() * 72, fontMetrics().height() * 16);
}

void ComPortListDlg::ShowReason(int row) {
    // Qt reports row -1 when no item is current. The field is then cleared, so no earlier reason
    // stays behind.
    const bool known = row >= 0 && row < static_cast<int>(rows_.size());
    const QString reason = known ? QString::fromStdString(rows_[row].reason) : QString();
    reason_->setPlainText(reason);
}
