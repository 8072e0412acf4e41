#include "toolchain/ui/CheckSetupDlg.h"

#include <QApplication>
#include <QClipboard>
#include <QGuiApplication>
#include <QHBoxLayout>
#include <QHeaderView>
#include <QIcon>
#include <QLabel>
#include <QPushButton>
#include <QScreen>
#include <QStyle>
#include <QTreeWidget>
#include <QVBoxLayout>

#include "resources/CheckSetupIds.h"
#include "widgets/ProgramIcon.h"
#include "widgets/QtText.h"
#include "widgets/WrappedLabel.h"

namespace {

// The dialog's first size, in characters and lines of its font.
constexpr int kWidthCharacters = 110;
constexpr int kHeightLines = 30;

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
    word[0] = word[0].toUpper();
    return word;
}

}  // namespace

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
    items_->setWordWrap(true);
    items_->setRootIsDecorated(false);
    items_->setSelectionMode(QAbstractItemView::SingleSelection);
    items_->setTextElideMode(Qt::ElideNone);
    QHeaderView* header = items_->header();
    header->setStretchLastSection(true);
    header->setSectionResizeMode(0, QHeaderView::ResizeToContents);
    header->setSectionResizeMode(1, QHeaderView::ResizeToContents);
    header->setSectionResizeMode(2, QHeaderView::Stretch);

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
    connect(this, &QDialog::finished, this, &CheckSetupDlg::Stop);

    const QFontMetrics metrics = fontMetrics();
    QSize size(kWidthCharacters * metrics.averageCharWidth(), kHeightLines * metrics.lineSpacing());
    if (const QScreen* screen = parent ? parent->screen() : QGuiApplication::primaryScreen()) {
        size = size.boundedTo(screen->availableGeometry().size() * 9 / 10);
    }
    resize(size);
    items_->setFocus();
    StartCheck();
}

CheckSetupDlg::~CheckSetupDlg() {
    Stop();
}

void CheckSetupDlg::StartCheck() {
    if (checking_) {
        return;
    }
    if (worker_.joinable()) {
        worker_.join();
    }
    checking_ = true;
    stop_ = false;
    again_->setEnabled(false);
    copy_->setEnabled(false);
    summary_->setText(ToQString(kCheckingText));
    // The dialog waits for the worker before it goes, so the worker may post to it.
    worker_ = std::jthread([this] {
        SetupReport report = check_(stop_);
        QMetaObject::invokeMethod(
            this, [this, report = std::move(report)]() mutable { ShowReport(std::move(report)); },
            Qt::QueuedConnection);
    });
}

void CheckSetupDlg::ShowReport(SetupReport report) {
    if (worker_.joinable()) {
        worker_.join();
    }
    checking_ = false;
    if (stop_) {
        return;
    }
    report_ = std::move(report);
    items_->clear();
    const QStyle* look = style();
    QTreeWidgetItem* section = nullptr;
    CheckSection current{};
    for (const CheckItem& item : report_.items) {
        if (!section || item.section != current) {
            current = item.section;
            section = new QTreeWidgetItem(items_, {ToQString(SectionTitle(current))});
            section->setFirstColumnSpanned(true);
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
    items_->expandAll();
    summary_->setText(ToQString(ReportSummary(report_)));
    again_->setEnabled(true);
    copy_->setEnabled(true);
    Q_EMIT checked();
}

void CheckSetupDlg::OnCopy() {
    QGuiApplication::clipboard()->setText(ToQString(ReportText(report_)));
}

void CheckSetupDlg::Stop() {
    stop_ = true;
    if (worker_.joinable()) {
        worker_.join();
    }
}
