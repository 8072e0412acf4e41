// SPDX-License-Identifier: GPL-3.0-or-later
#include "widgets/PreviewDlg.h"

#include <QFontDatabase>
#include <QHBoxLayout>
#include <QLabel>
#include <QPlainTextEdit>
#include <QPushButton>
#include <QTabWidget>
#include <QTextBlock>
#include <QTextCursor>
#include <QVBoxLayout>

#include "adapters/LineDiffer.h"
#include "resources/PreviewDlgIds.h"
#include "shell/GenerationPreview.h"
#include "widgets/DiffColours.h"

namespace {

// The first size of the differences, in characters and lines.
constexpr int kViewColumns = 100;
constexpr int kViewLines = 32;

// The length is passed along because a string_view need not end in a null character.
QString Text(std::string_view text) {
    return QString::fromUtf8(text.data(), static_cast<qsizetype>(text.size()));
}

// In a dialog a push button is an automatic default unless told otherwise; switched off here,
// Enter does not press one of these from elsewhere in the dialog. The id becomes the object name,
// by which the button can be found.
QPushButton* Button(const QString& text, int id, QWidget* parent) {
    auto* button = new QPushButton(text, parent);
    button->setObjectName(QString::number(id));
    button->setAutoDefault(false);
    return button;
}

QLabel* WrappedLabel(const QString& text, int id, QWidget* parent) {
    auto* label = new QLabel(text, parent);
    label->setObjectName(QString::number(id));
    label->setWordWrap(true);
    label->setTextInteractionFlags(Qt::TextSelectableByMouse);
    return label;
}

// A row's line numbers, mark and text: "  12   13 + text"; a folded row names
// its count.
QString RowText(const DiffRow& row) {
    // Ten blanks match the two four-character numbers and the blank after each, so the dots stand
    // in the mark's column and the text lines up with that of the other rows.
    if (row.folded > 0) {
        return QStringLiteral("          ⋯ ") + Text(FoldedRowText(row.folded));
    }
    const DiffLine& line = row.line;
    // Line number 0 means none on that side and gives four blanks. Numbers are padded to four
    // characters; a longer one is not cut but shifts the rest of its row.
    const auto number = [](std::size_t value) {
        return value == 0 ? QString(4, QLatin1Char(' '))
                          : QStringLiteral("%1").arg(static_cast<qulonglong>(value), 4);
    };
    const QChar mark = line.change == LineChange::Added     ? QLatin1Char('+')
                       : line.change == LineChange::Removed ? QLatin1Char('-')
                                                            : QLatin1Char(' ');
    return number(line.oldNumber) + QLatin1Char(' ') + number(line.newNumber) + QLatin1Char(' ') +
           mark + QLatin1Char(' ') + Text(line.text);
}

// The colours of a marked row, chosen for the view's palette.
void Colour(QTextBlockFormat& block, QTextCharFormat& text, const DiffRow& row,
            const QPalette& palette) {
    // Folded is kept only for a folded row: the other branches replace it or return.
    DiffRowKind kind = DiffRowKind::Folded;
    if (row.folded > 0) {
        text.setFontItalic(true);
    } else if (row.line.change == LineChange::Added) {
        kind = DiffRowKind::Added;
    } else if (row.line.change == LineChange::Removed) {
        kind = DiffRowKind::Removed;
    } else {
        // An unchanged line leaves both formats empty and so shows in the view's own colours.
        return;
    }
    const DiffColours colours = DiffRowColours(kind, palette);
    // The tint belongs to the block, so it runs across the full width of the view and not just
    // behind the characters.
    block.setBackground(colours.background);
    text.setForeground(colours.text);
}

// Builds the document row by row, one block for each, with the formats Colour chose. Colours are
// taken from the palette at this moment and stored in the document, so a later change of palette
// does not recolour it.
QPlainTextEdit* DifferencesView(const LineDiff& diff, QWidget* parent) {
    auto* view = new QPlainTextEdit(parent);
    view->setObjectName(QString::number(PreviewDlgIds::kDifferences));
    view->setReadOnly(true);
    // Tab moves on to the next control; otherwise the view would keep the key to itself.
    view->setTabChangesFocus(true);
    view->setLineWrapMode(QPlainTextEdit::NoWrap);
    view->setFont(QFontDatabase::systemFont(QFontDatabase::FixedFont));
    // Measured after the font is set, since the size is counted in characters and lines of that
    // font.
    const QFontMetrics metrics(view->font());
    view->setMinimumSize(metrics.horizontalAdvance(QLatin1Char('x')) * kViewColumns,
                         metrics.lineSpacing() * kViewLines);
    if (!HasChanges(diff)) {
        view->setPlainText(Text(kNoDifferences));
        return view;
    }
    QTextCursor cursor(view->document());
    // A new document already holds one empty block. The first row formats and fills it; calling
    // insertBlock there too would leave a blank line on top.
    bool first = true;
    for (const DiffRow& row : FoldUnchanged(diff)) {
        QTextBlockFormat block;
        QTextCharFormat text;
        Colour(block, text, row, view->palette());
        if (first) {
            cursor.setBlockFormat(block);
            cursor.setCharFormat(text);
            first = false;
        } else {
            cursor.insertBlock(block, text);
        }
        cursor.insertText(RowText(row), text);
    }
    // The view opens at its first row, wherever the insertions left its cursor.
    view->moveCursor(QTextCursor::Start);
    return view;
}

}  // namespace

// Stacks the optional note, the tabs and the buttons, with the tabs taking the spare height. The
// preview is read only while the dialog is being built; no reference to it is kept.
PreviewDlg::PreviewDlg(const GenerationPreview& preview, QWidget* parent) : QDialog(parent) {
    using namespace PreviewDlgIds;
    setWindowTitle(QStringLiteral("Preview"));
    setSizeGripEnabled(true);

    auto* layout = new QVBoxLayout(this);
    if (!preview.note.empty()) {
        layout->addWidget(WrappedLabel(Text(preview.note), kNote, this));
    }
    auto* tabs = new QTabWidget(this);
    tabs->setObjectName(QString::number(kFileTabs));
    // FileTab makes each page a child of the dialog, and addTab then moves it into the tab widget,
    // which owns it from there on.
    for (const PreviewedFile& file : preview.files) {
        tabs->addTab(FileTab(file), Text(file.name));
    }
    layout->addWidget(tabs, 1);

    auto* generate = Button(QStringLiteral("&Generate"), kGenerateButton, this);
    auto* close = Button(QStringLiteral("Close"), kCloseButton, this);
    auto* buttons = new QHBoxLayout;
    buttons->addStretch(1);
    buttons->addWidget(generate);
    buttons->addWidget(close);
    layout->addLayout(buttons);

    connect(generate, &QPushButton::clicked, this, &PreviewDlg::accept);
    connect(close, &QPushButton::clicked, this, &PreviewDlg::reject);
}

// The label on the compared file is shown in either case; the differences are worked out only when
// the file has no problem to report.
QWidget* PreviewDlg::FileTab(const PreviewedFile& file) {
    auto* page = new QWidget(this);
    auto* layout = new QVBoxLayout(page);
    auto* compared =
        WrappedLabel(Text(ComparedFileText(file)), PreviewDlgIds::kComparedLabel, page);
    layout->addWidget(compared);
    // Without the file on disk there is nothing to show the differences from.
    if (file.problem.empty()) {
        auto* view = DifferencesView(DiffPreviewedFile(file), page);
        view->setAccessibleName(Text(file.name));
        layout->addWidget(view, 1);
    } else {
        // Takes up the empty space so that the label stays at the top of the page.
        layout->addStretch(1);
    }
    return page;
}
