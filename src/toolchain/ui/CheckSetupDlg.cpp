// SPDX-License-Identifier: GPL-3.0-or-later
#include "toolchain/ui/CheckSetupDlg.h"

#include <QApplication>
#include <QClipboard>
#include <QGuiApplication>
#include <QHBoxLayout>
#include <QHeaderView>
#include <QIcon>
#include <QLabel>
#include <QPainter>
#include <QPushButton>
#include <QScreen>
#include <QStyle>
#include <QStyledItemDelegate>
#include <QTextLayout>
#include <QTreeWidget>
#include <QVBoxLayout>
#include <algorithm>
#include <cmath>

#include "resources/CheckSetupIds.h"
#include "widgets/ProgramIcon.h"
#include "widgets/QtText.h"
#include "widgets/WrappedLabel.h"

namespace {

// The dialog's first size, in characters and lines of its font: as wanted,
// within the screen, but never smaller than the least.
constexpr int kWidthCharacters = 130;
constexpr int kHeightLines = 34;
constexpr int kLeastWidthCharacters = 80;
constexpr int kLeastHeightLines = 22;

// The object name is the id in digits, so that a button can be found by its id. Auto-default is
// off because a dialog's focused button would otherwise take over the Enter key from Close.
QPushButton* NewButton(int id, const QString& text, QWidget* parent) {
    auto* button = new QPushButton(text, parent);
    button->setObjectName(QString::number(id));
    button->setAutoDefault(false);
    return button;
}

// The mark's icon from the desktop's theme, else the style's own.
QIcon MarkIcon(CheckMark mark, const QStyle* style) {
    switch (mark) {
        case CheckMark::Found:
            // Tries two theme names in turn and then the style's own icon, so a mark has a picture
            // even on a desktop whose theme lacks both.
            return QIcon::fromTheme(
                QStringLiteral("emblem-ok"),
                QIcon::fromTheme(QStringLiteral("dialog-ok"),
                                 style->standardIcon(QStyle::SP_DialogApplyButton)));
        case CheckMark::Missing:
            return QIcon::fromTheme(QStringLiteral("dialog-error"),
                                    style->standardIcon(QStyle::SP_MessageBoxCritical));
        case CheckMark::Warning:
            return QIcon::fromTheme(QStringLiteral("dialog-warning"),
                                    style->standardIcon(QStyle::SP_MessageBoxWarning));
    }
    return {};
}

// The mark in words, as the dialog shows it beside its icon.
QString MarkText(CheckMark mark) {
    QString word = ToQString(MarkWord(mark));
    // The first character is changed in place, so the word must not be empty; MarkWord has a word
    // for each of the three marks.
    word[0] = word[0].toUpper();
    return word;
}

// The column of what was found or the fix.
constexpr int kTextColumn = 2;

// Lays the rows out as a report reads: every column from the top of its row,
// the text column wrapped to its width (at word boundaries, or anywhere in a
// long path), each row as tall as its text needs and some room between rows.
class ReportDelegate : public QStyledItemDelegate {
public:
    explicit ReportDelegate(QTreeWidget* tree) : QStyledItemDelegate(tree), tree_(tree) {}

    // The text column's height comes from wrapping the text at the width the header gives that
    // column now; the other columns are one line high. The margins and padding must be the same as
    // in paint, or the drawn text would need more room than its row has.
    QSize sizeHint(const QStyleOptionViewItem& option, const QModelIndex& index) const override {
        QStyleOptionViewItem item = option;
        initStyleOption(&item, index);
        const int icon = item.icon.isNull() ? 0 : item.decorationSize.width() + Margin();
        const QFontMetrics metrics(item.font);
        int height = metrics.height();
        int width = metrics.horizontalAdvance(item.text);
        if (index.column() == kTextColumn) {
            // With a column of 400 pixels and a margin of 3 the text wraps at 394, the width that
            // is left for it in paint.
            height = TextHeight(item.text, item.font,
                                tree_->header()->sectionSize(kTextColumn) - 2 * Margin());
        }
        if (!item.icon.isNull()) {
            height = std::max(height, item.decorationSize.height());
        }
        return {icon + width + 2 * Margin(), height + 2 * Padding()};
    }

    // Draws in two steps: the style paints the cell without text or icon, which gives the
    // background, selection and focus, and then the icon and the text go on top, both from the
    // upper edge.
    void paint(QPainter* painter, const QStyleOptionViewItem& option,
               const QModelIndex& index) const override {
        QStyleOptionViewItem item = option;
        initStyleOption(&item, index);
        const QString text = item.text;
        const QIcon icon = item.icon;
        // The text and icon were copied above, because clearing them here keeps the style from
        // drawing them a second time in its own place.
        item.text.clear();
        item.icon = QIcon();
        item.features &= ~QStyleOptionViewItem::HasDecoration;
        const QWidget* widget = item.widget;
        QStyle* style = widget ? widget->style() : QApplication::style();
        style->drawControl(QStyle::CE_ItemViewItem, &item, painter, widget);

        QRect area = item.rect.adjusted(Margin(), Padding(), -Margin(), -Padding());
        const bool selected = item.state & QStyle::State_Selected;
        if (!icon.isNull()) {
            const QSize size = item.decorationSize;
            icon.paint(painter, QRect(area.topLeft(), size), Qt::AlignCenter,
                       selected ? QIcon::Selected : QIcon::Normal);
            area.setLeft(area.left() + size.width() + Margin());
        }
        // The painter is shared with the other cells, so its font and pen are put back afterwards.
        painter->save();
        painter->setFont(item.font);
        painter->setPen(item.palette.color(selected ? QPalette::HighlightedText : QPalette::Text));
        QTextOption layout(Qt::AlignLeft | Qt::AlignTop);
        // The wrap mode comes from the same Wrapping that TextHeight measures with, so lines break
        // where they were counted.
        layout.setWrapMode(index.column() == kTextColumn ? Wrapping().wrapMode()
                                                         : QTextOption::NoWrap);
        painter->drawText(QRectF(area), text, layout);
        painter->restore();
    }

private:
    static QTextOption Wrapping() {
        QTextOption wrapping(Qt::AlignLeft | Qt::AlignTop);
        wrapping.setWrapMode(QTextOption::WrapAtWordBoundaryOrAnywhere);
        return wrapping;
    }

    int Margin() const {
        return tree_->style()->pixelMetric(QStyle::PM_FocusFrameHMargin, nullptr, tree_) + 1;
    }

    // A sixth of the font's height, but at least 2 pixels: a height of 18 gives 3, a height of 10
    // gives 2.
    int Padding() const { return std::max(2, tree_->fontMetrics().height() / 6); }

    // Lays the text out without drawing it and adds up the lines. A line has its height only after
    // its width is set, and the width is kept at 1 or more because a narrow column less its
    // margins may fall to zero or below.
    static int TextHeight(const QString& text, const QFont& font, int width) {
        QTextLayout layout(text, font);
        layout.setTextOption(Wrapping());
        layout.beginLayout();
        qreal height = 0;
        for (QTextLine line = layout.createLine(); line.isValid(); line = layout.createLine()) {
            line.setLineWidth(std::max(width, 1));
            height += line.height();
        }
        layout.endLayout();
        // Rounded up, so that a fraction of a pixel does not cut the last line.
        return static_cast<int>(std::ceil(height));
    }

    QTreeWidget* tree_;
};

}  // namespace

// Builds the widgets, connects them, sizes the window and starts the first check at once. The
// result arrives through the event loop, so it cannot be shown before the constructor has
// returned.
CheckSetupDlg::CheckSetupDlg(Check check, QWidget* parent)
    : QDialog(parent),
      check_(std::move(check)),
      summary_(new WrappedLabel(QString(), this)),
      items_(new QTreeWidget(this)),
      again_(NewButton(ControlId::kCheckSetupAgain, QStringLiteral("Check &Again"), this)),
      copy_(NewButton(ControlId::kCheckSetupCopy, QStringLiteral("&Copy"), this)) {
    setWindowTitle(QStringLiteral("Check Setup"));
    setWindowIcon(ProgramIcon());
    summary_->setObjectName(QString::number(ControlId::kCheckSetupSummary));
    summary_->setTextFormat(Qt::PlainText);

    items_->setObjectName(QString::number(ControlId::kCheckSetupReport));
    items_->setAccessibleName(QStringLiteral("Setup report"));
    items_->setColumnCount(3);
    items_->setHeaderLabels({QStringLiteral("Mark"), QStringLiteral("Item"),
                             QStringLiteral("Found, or how to fix it")});
    items_->setRootIsDecorated(false);
    items_->setSelectionMode(QAbstractItemView::SingleSelection);
    items_->setAllColumnsShowFocus(true);
    // The view does not own its delegate; the delegate is freed because the tree is also its
    // parent.
    items_->setItemDelegate(new ReportDelegate(items_));
    QHeaderView* header = items_->header();
    header->setStretchLastSection(true);
    header->setSectionResizeMode(0, QHeaderView::ResizeToContents);
    header->setSectionResizeMode(1, QHeaderView::ResizeToContents);
    header->setSectionResizeMode(kTextColumn, QHeaderView::Stretch);
    // The rows take the height their text needs at the column's new width.
    connect(header, &QHeaderView::sectionResized, items_, [this](int section) {
        // Only this column wraps, so a change in the width of the others alters no row's height
        // and needs no new layout.
        if (section == kTextColumn) {
            items_->doItemsLayout();
        }
    });

    QPushButton* close = NewButton(ControlId::kCheckSetupClose, QStringLiteral("Close"), this);
    close->setDefault(true);
    auto* buttons = new QHBoxLayout;
    buttons->addWidget(again_);
    buttons->addWidget(copy_);
    buttons->addStretch(1);
    buttons->addWidget(close);

    auto* layout = new QVBoxLayout(this);
    layout->addWidget(summary_);
    layout->addWidget(items_, 1);
    layout->addLayout(buttons);

    connect(again_, &QPushButton::clicked, this, &CheckSetupDlg::StartCheck);
    connect(copy_, &QPushButton::clicked, this, &CheckSetupDlg::OnCopy);
    connect(close, &QPushButton::clicked, this, &QDialog::reject);
    // However the dialog is finished, by Close or by Escape, a running check is told to stop.
    connect(this, &QDialog::finished, this, &CheckSetupDlg::Stop);

    const QFontMetrics metrics = fontMetrics();
    const auto inText = [&metrics](int characters, int lines) {
        return QSize(characters * metrics.averageCharWidth(), lines * metrics.lineSpacing());
    };
    QSize size = inText(kWidthCharacters, kHeightLines);
    if (const QScreen* screen = parent ? parent->screen() : QGuiApplication::primaryScreen()) {
        // At most nine tenths of the usable screen: 1000 pixels of height leave 900.
        size = size.boundedTo(screen->availableGeometry().size() * 9 / 10);
    }
    // The least size is applied after the screen's limit, so it wins on a very small screen.
    resize(size.expandedTo(inText(kLeastWidthCharacters, kLeastHeightLines)));
    items_->setFocus();
    // This comes last because StartCheck changes the summary and the buttons, which must exist by
    // then.
    StartCheck();
}

// Covers a dialog destroyed without being finished. The worker uses check_ and stop_, so it must
// have ended before the members go.
CheckSetupDlg::~CheckSetupDlg() {
    Stop();
}

// Runs one check at a time: checking_ is set here and cleared in ShowReport, both on the user
// interface thread. Copy is disabled meanwhile, so that an old report is not taken for the new
// one.
void CheckSetupDlg::StartCheck() {
    if (checking_) {
        return;
    }
    if (worker_.joinable()) {
        worker_.join();
    }
    checking_ = true;
    // Cleared only after any earlier worker has been joined and before the new one starts, so no
    // run sees its request to stop taken back.
    stop_ = false;
    again_->setEnabled(false);
    copy_->setEnabled(false);
    summary_->setText(ToQString(kCheckingText));
    // The dialog waits for the worker before it goes, so the worker may post to it.
    worker_ = std::jthread([this] {
        // This runs on the worker, so the check must not touch any widget; the report goes back
        // through the queued call, which runs ShowReport on the dialog's own thread.
        SetupReport report = check_(stop_);
        QMetaObject::invokeMethod(
            this, [this, report = std::move(report)]() mutable { ShowReport(std::move(report)); },
            Qt::QueuedConnection);
    });
}

// Runs once the worker has posted its report, so the join waits only for the thread to end.
// checking_ is cleared before the test of stop_, so that a stopped run does not block a later one.
void CheckSetupDlg::ShowReport(SetupReport report) {
    if (worker_.joinable()) {
        worker_.join();
    }
    checking_ = false;
    // The report of a stopped check may be cut short, so it is dropped and the one shown before
    // stays.
    if (stop_) {
        return;
    }
    report_ = std::move(report);
    items_->clear();
    const QStyle* look = style();
    QTreeWidgetItem* section = nullptr;
    CheckSection current{};
    for (const CheckItem& item : report_.items) {
        // A new heading starts whenever the section changes from one item to the next, so the
        // items of a section must stand together in the report, or its heading would appear twice.
        if (!section || item.section != current) {
            current = item.section;
            section = new QTreeWidgetItem(items_, {ToQString(SectionTitle(current))});
            section->setFirstColumnSpanned(true);
            // Enabled but not selectable: a heading is no item of the report.
            section->setFlags(Qt::ItemIsEnabled);
            QFont bold = section->font(0);
            bold.setBold(true);
            section->setFont(0, bold);
            section->setExpanded(true);
        }
        auto* row = new QTreeWidgetItem(
            section, {MarkText(item.mark), ToQString(item.name), ToQString(item.text)});
        row->setIcon(0, MarkIcon(item.mark, look));
        row->setToolTip(2, ToQString(item.text));
    }
    // The tree shows no arrows at its top level, so a section left closed would hide its rows with
    // no visible way to open it.
    items_->expandAll();
    // An empty report has no top-level item. Where there is one it has a first row, because a
    // heading is made only for an item that follows it.
    if (QTreeWidgetItem* first = items_->topLevelItem(0)) {
        items_->setCurrentItem(first->child(0));
    }
    summary_->setText(ToQString(ReportSummary(report_)));
    again_->setEnabled(true);
    copy_->setEnabled(true);
    // Sent last, so that whoever receives it finds the new report, summary and buttons in place.
    Q_EMIT checked();
}

void CheckSetupDlg::OnCopy() {
    // Copies the text form of the whole report, whatever row is selected, with control characters
    // already replaced.
    QGuiApplication::clipboard()->setText(ToQString(ReportText(report_)));
}

// Sets the flag before it waits, or the join would last until the check had run its full course.
// It blocks the calling thread until the worker ends, and may be called again, as the destructor
// does after the dialog has finished, since a joined worker is not joinable.
void CheckSetupDlg::Stop() {
    stop_ = true;
    if (worker_.joinable()) {
        worker_.join();
    }
}
