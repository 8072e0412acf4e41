// SPDX-License-Identifier: GPL-3.0-or-later
#include "serial/ui/TestComPortsDlg.h"

#include <QApplication>
#include <QHBoxLayout>
#include <QLabel>
#include <QListWidget>
#include <QPointer>
#include <QProgressBar>
#include <QPushButton>
#include <QScrollBar>
#include <QTimer>
#include <QVBoxLayout>
#include <algorithm>

#include "resources/SerialControlIds.h"
#include "widgets/FixedSizeDialog.h"

namespace {

// The most rows the list of ports shows before it scrolls.
constexpr int kShownRows = 8;

}  // namespace

// The members are initialised in the order of their declaration: entries_ takes over the list
// first, and progress_ is then built from the member, because the parameter has been moved from by
// then. The test itself does not start here but when the dialog is first shown.
TestComPortsDlg::TestComPortsDlg(ComPortWorker& worker, SerialPorts& ports,
                                 std::vector<ComPortEntry> entries, QWidget* parent,
                                 std::chrono::milliseconds stopWait)
    : QDialog(parent),
      worker_(worker),
      ports_(ports),
      entries_(std::move(entries)),
      progress_(entries_),
      stopWait_(stopWait),
      status_(new QLabel(this)),
      marks_(new QListWidget(this)),
      bar_(new QProgressBar(this)),
      cancel_(new QPushButton(QStringLiteral("Cancel"), this)) {
    setWindowTitle(QStringLiteral("Testing Serial Ports..."));
    setModal(true);
    status_->setObjectName(QString::number(ControlId::kComPortTestStatus));
    // Plain text keeps Qt from reading characters in a status as markup.
    status_->setTextFormat(Qt::PlainText);
    status_->setMinimumWidth(fontMetrics().averageCharWidth() * 40);

    // Only shown: the keys stay with Cancel.
    marks_->setObjectName(QString::number(ControlId::kComPortTestPorts));
    marks_->setAccessibleName(QStringLiteral("Ports"));
    marks_->setFocusPolicy(Qt::NoFocus);
    marks_->setSelectionMode(QAbstractItemView::NoSelection);
    for (const std::string& row : progress_.rows()) {
        marks_->addItem(QString::fromStdString(row));
    }
    // Room for the longest mark of every row, and for all rows up to kShownRows.
    int widest = 0;
    // Measured in advance because the marks change during the test, and a longer one must not
    // outgrow the width chosen here.
    for (const std::string& row : progress_.LongestRows()) {
        widest =
            std::max(widest, marks_->fontMetrics().horizontalAdvance(QString::fromStdString(row)));
    }
    // No entries count as 1 row, 3 entries give 3, and 12 give 8 with scrolling.
    const int rows = std::clamp(static_cast<int>(entries_.size()), 1, kShownRows);
    // The size hint is -1 when the list has no row 0; the font height then takes its place.
    const int rowHeight = std::max(marks_->sizeHintForRow(0), marks_->fontMetrics().height());
    const int frame = 2 * marks_->frameWidth();
    // Width is set aside for the scroll bar only when there are more rows than can be shown, as it
    // would otherwise cover the marks.
    const int scrollBar = static_cast<int>(entries_.size()) > kShownRows
                              ? marks_->verticalScrollBar()->sizeHint().width()
                              : 0;
    marks_->setFixedHeight(rows * rowHeight + frame);
    marks_->setMinimumWidth(widest + frame + scrollBar + 4 * marks_->spacing() +
                            fontMetrics().averageCharWidth() * 2);

    bar_->setObjectName(QString::number(ControlId::kComPortTestProgress));
    bar_->setAccessibleName(QStringLiteral("Ports tested"));
    bar_->setRange(0, static_cast<int>(progress_.size()));
    bar_->setValue(0);
    bar_->setTextVisible(false);

    auto* note = new QLabel(QStringLiteral("Each port tested restarts the board on it."), this);
    note->setTextFormat(Qt::PlainText);
    cancel_->setObjectName(QString::number(ControlId::kComPortTestCancel));
    cancel_->setAutoDefault(false);
    // Enter therefore stops the test, by the same reject override that Escape uses.
    cancel_->setDefault(true);
    connect(cancel_, &QPushButton::clicked, this, &TestComPortsDlg::reject);

    auto* buttons = new QHBoxLayout;
    buttons->addStretch();
    buttons->addWidget(cancel_);
    auto* layout = new QVBoxLayout(this);
    layout->addWidget(status_);
    layout->addWidget(marks_);
    layout->addWidget(bar_);
    layout->addWidget(note);
    layout->addLayout(buttons);
    KeepFixedSize(*this);
}

// A dialog can get more than one show event, for instance when its window is restored. started_
// keeps a later one from starting a second test.
void TestComPortsDlg::showEvent(QShowEvent* event) {
    QDialog::showEvent(event);
    if (!started_) {
        started_ = true;
        StartTest();
    }
}

void TestComPortsDlg::StartTest() {
    status_->clear();
    // The worker's calls are queued to the application object, which lives
    // on this thread, and run only while this dialog is alive.
    const QPointer<TestComPortsDlg> self(this);
    // The step is captured by value because the queued call runs after the worker's own call has
    // returned.
    auto progress = [self](const ComPortStep& step) {
        QMetaObject::invokeMethod(
            qApp,
            [self, step] {
                if (self) {
                    self->ShowStep(step);
                }
            },
            Qt::QueuedConnection);
    };
    auto finished = [self](std::optional<std::vector<ComPortEntry>> tested) {
        QMetaObject::invokeMethod(
            qApp,
            [self, tested = std::move(tested)]() mutable {
                if (self) {
                    self->Finish(std::move(tested));
                }
            },
            Qt::QueuedConnection);
    };
    worker_.Start(entries_, ports_, std::move(progress), std::move(finished));
}

void TestComPortsDlg::ShowStep(const ComPortStep& step) {
    // The dialog object still exists for a while after it has closed, so a step already queued can
    // arrive then. The QPointer check alone would let it through.
    if (closed_) {
        return;
    }
    progress_.Apply(step);
    status_->setText(QString::fromStdString(progress_.status()));
    // A Done step changes no mark. The index check comes first because item() returns null for a
    // row that is not there.
    if (step.kind != ComPortStep::Kind::Done && step.index < progress_.size()) {
        marks_->item(static_cast<int>(step.index))
            ->setText(QString::fromStdString(progress_.rows()[step.index]));
    }
    bar_->setValue(static_cast<int>(progress_.tested()));
}

void TestComPortsDlg::Finish(std::optional<std::vector<ComPortEntry>> tested) {
    // A stop wins even over a complete result: if the worker finishes just after Cancel, the
    // dialog still ends with Rejected and entries_ keeps the untested list.
    if (stopping_ || !tested) {
        Close(Rejected);
        return;
    }
    entries_ = std::move(*tested);
    Close(Accepted);
}

// Only asks for the stop; the dialog stays open until Finish or the timer calls Close. Pressing
// Escape again changes nothing and does not start a second timer.
void TestComPortsDlg::reject() {
    if (stopping_ || closed_) {
        return;
    }
    stopping_ = true;
    cancel_->setEnabled(false);
    // From here Finish and the timer race, and Close lets the first one win. With the dialog as
    // its context, the timer call is dropped if the dialog is destroyed earlier.
    worker_.RequestStop();
    // A coarse timer, Qt's choice for a wait this long, may end it a twentieth late.
    QTimer::singleShot(stopWait_, Qt::PreciseTimer, this, [this] { Close(Rejected); });
}

// The one way out of the dialog. It calls done directly, since reject is overridden and would
// return at its guard. closed_ is set first, so a late step, result or timer finds the dialog
// already closed.
void TestComPortsDlg::Close(DialogCode result) {
    if (closed_) {
        return;
    }
    closed_ = true;
    done(result);
}
