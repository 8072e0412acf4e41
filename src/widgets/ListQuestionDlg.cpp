// SPDX-License-Identifier: GPL-3.0-or-later
#include "widgets/ListQuestionDlg.h"

#include <QDialogButtonBox>
#include <QHBoxLayout>
#include <QHeaderView>
#include <QLabel>
#include <QPushButton>
#include <QStyle>
#include <QTreeWidget>
#include <QVBoxLayout>

#include "widgets/QtText.h"

namespace {

// At most this many rows are shown before the table scrolls.
constexpr int kShownRows = 12;

// A pixmap of the current style stands for each icon, so the dialog looks like the desktop's own
// message boxes.
QStyle::StandardPixmap IconOf(MessageIcon icon) {
    switch (icon) {
        case MessageIcon::Information:
            return QStyle::SP_MessageBoxInformation;
        case MessageIcon::Warning:
            return QStyle::SP_MessageBoxWarning;
        case MessageIcon::Question:
            return QStyle::SP_MessageBoxQuestion;
        case MessageIcon::None:
            break;
    }
    // Reached for None, which the constructor tests first and so does not pass here.
    return QStyle::SP_CustomBase;
}

// Plain text keeps a name such as <b> readable as typed, where QLabel would otherwise guess at
// rich text. The parent owns the label.
QLabel* TextLabel(const std::string& text, QWidget* parent) {
    auto* label = new QLabel(ToQString(text), parent);
    label->setTextFormat(Qt::PlainText);
    label->setWordWrap(true);
    label->setTextInteractionFlags(Qt::TextSelectableByMouse);
    return label;
}

}  // namespace

ListQuestionDlg::ListQuestionDlg(const ListQuestion& question, MessageIcon icon, QWidget* parent)
    : QDialog(parent) {
    setWindowTitle(QStringLiteral("TWGen"));

    auto* top = new QHBoxLayout;
    // Without an icon no picture label is made, and the lead takes the whole width.
    if (icon != MessageIcon::None) {
        auto* picture = new QLabel(this);
        const int size = style()->pixelMetric(QStyle::PM_MessageBoxIconSize, nullptr, this);
        picture->setPixmap(style()->standardIcon(IconOf(icon), nullptr, this).pixmap(size));
        picture->setAlignment(Qt::AlignTop);
        top->addWidget(picture);
    }
    auto* lead = TextLabel(question.lead, this);
    lead->setObjectName(QStringLiteral("lead"));
    top->addWidget(lead, 1);

    auto* rows = new QTreeWidget(this);
    rows->setObjectName(QStringLiteral("rows"));
    rows->setColumnCount(2);
    rows->setHeaderLabels({QStringLiteral("Setting"), QStringLiteral("In the file")});
    rows->setRootIsDecorated(false);
    rows->setSelectionMode(QAbstractItemView::NoSelection);
    rows->setAccessibleName(QStringLiteral("Changes"));
    // Constructing an item with the tree as its parent both appends it and hands it over, so
    // nothing is deleted here.
    for (const QuestionRow& row : question.rows) {
        auto* item = new QTreeWidgetItem(rows, {ToQString(row.text), ToQString(row.stored)});
        item->setToolTip(0, ToQString(row.stored));
        item->setToolTip(1, ToQString(row.stored));
    }
    // The columns take the width of their contents, which the minimum width below reads back from
    // the header; it must therefore come after the rows are filled.
    rows->header()->setSectionResizeMode(QHeaderView::ResizeToContents);
    rows->header()->setStretchLastSection(false);
    // With 40 rows this is 12, with 5 it is 5. An empty list gives 0, and the height below still
    // leaves room for one row.
    const int shown = std::min(static_cast<int>(question.rows.size()), kShownRows);
    // The tree has no size hint for a row it doesn't have, so an empty list falls back on the
    // height of a line of text.
    const int rowHeight =
        rows->sizeHintForRow(0) > 0 ? rows->sizeHintForRow(0) : fontMetrics().lineSpacing();
    rows->setMinimumHeight(rows->header()->sizeHint().height() + rowHeight * std::max(shown, 1) +
                           2 * rows->frameWidth());
    // The scroll bar's width is added even when all rows fit, so that a bar appearing later does
    // not cover the second column.
    rows->setMinimumWidth(rows->header()->length() + 2 * rows->frameWidth() +
                          style()->pixelMetric(QStyle::PM_ScrollBarExtent, nullptr, this));

    auto* buttons = new QDialogButtonBox(QDialogButtonBox::Yes | QDialogButtonBox::No, this);
    QPushButton* yes = buttons->button(QDialogButtonBox::Yes);
    yes->setDefault(true);
    // As in a message box, the keys answer at once; Tab reaches the table.
    yes->setFocus();
    connect(buttons, &QDialogButtonBox::accepted, this, &QDialog::accept);
    connect(buttons, &QDialogButtonBox::rejected, this, &QDialog::reject);

    auto* layout = new QVBoxLayout(this);
    layout->addLayout(top);
    layout->addWidget(rows, 1);
    // An empty closing text adds no label, which would otherwise leave a gap above the buttons.
    if (!question.closing.empty()) {
        auto* closing = TextLabel(question.closing, this);
        closing->setObjectName(QStringLiteral("closing"));
        layout->addWidget(closing);
    }
    layout->addWidget(buttons);
}
