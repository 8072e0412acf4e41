// SPDX-License-Identifier: GPL-3.0-or-later
#include "upload/ui/UploadDlg.h"

#include <QApplication>
#include <QFontDatabase>
#include <QHBoxLayout>
#include <QHeaderView>
#include <QLabel>
#include <QListWidget>
#include <QPlainTextEdit>
#include <QPointer>
#include <QProgressBar>
#include <QPushButton>
#include <QScreen>
#include <QScrollBar>
#include <QTreeWidget>
#include <QVBoxLayout>
#include <algorithm>

#include "resources/UploadDlgIds.h"
#include "upload/UploadView.h"
#include "widgets/ProgramIcon.h"
#include "widgets/QtText.h"
#include "widgets/WrappedLabel.h"

namespace {

// The dialog's width in characters of its font, and the log's height in lines.
constexpr int kWidthCharacters = 96;
constexpr int kLogLines = 12;
// The most lines the log keeps: a verbose tool says far less.
constexpr int kLogBlocks = 20000;

// Column 0 holds the step's label.
constexpr int kStateColumn = 1;
constexpr int kDetailColumn = 2;

QPushButton* NewButton(int id, const QString& text, QWidget* parent) {
    auto* button = new QPushButton(text, parent);
    button->setObjectName(QString::number(id));
    // A push button in a dialog is otherwise auto-default and takes over Enter when it has the
    // focus. Here setDefault alone names the default button.
    button->setAutoDefault(false);
    return button;
}

// "Running", as the state column shows it.
QString StateText(StepState state) {
    QString text = ToQString(StepStateText(state));
    // Needs a text that is not empty, which StepStateText gives for each state.
    text[0] = text[0].toUpper();
    return text;
}

}  // namespace

// Builds the widgets, connects them, and starts the first run before returning, so the caller only
// has to show the dialog. The worker's calls wait in the event queue until the event loop runs.
UploadDlg::UploadDlg(Run run, std::optional<ComPortEntry> port, QWidget* parent)
    : QDialog(parent),
      run_(std::move(run)),
      sentence_(new WrappedLabel(QString(), this)),
      steps_(new QTreeWidget(this)),
      bar_(new QProgressBar(this)),
      ports_(new QListWidget(this)),
      toPort_(NewButton(ControlId::kUploadToPort, QStringLiteral("&Upload"), this)),
      details_(NewButton(ControlId::kUploadDetails, QStringLiteral("&Details"), this)),
      log_(new QPlainTextEdit(this)),
      close_(NewButton(ControlId::kUploadClose, QStringLiteral("Cancel"), this)) {
    setWindowTitle(QStringLiteral("Upload to Controller"));
    setWindowIcon(ProgramIcon());
    setModal(true);
    sentence_->setObjectName(QString::number(ControlId::kUploadSentence));
    sentence_->setTextFormat(Qt::PlainText);
    sentence_->setTextInteractionFlags(Qt::TextSelectableByMouse);

    steps_->setObjectName(QString::number(ControlId::kUploadSteps));
    steps_->setAccessibleName(QStringLiteral("Upload steps"));
    steps_->setColumnCount(3);
    steps_->setHeaderLabels(
        {QStringLiteral("Step"), QStringLiteral("State"), QStringLiteral("Details")});
    steps_->setRootIsDecorated(false);
    steps_->setSelectionMode(QAbstractItemView::NoSelection);
    steps_->header()->setSectionResizeMode(0, QHeaderView::ResizeToContents);
    steps_->header()->setSectionResizeMode(kStateColumn, QHeaderView::ResizeToContents);
    steps_->header()->setStretchLastSection(true);
    // A first guess at the height; ShowSteps fits it again when rows are added.
    FitSteps(4);

    bar_->setObjectName(QString::number(ControlId::kUploadProgress));
    bar_->setAccessibleName(QStringLiteral("Progress of the step running"));
    bar_->setRange(0, 100);
    bar_->setValue(0);

    auto* portsLabel = new QLabel(QStringLiteral("C&ontrollers found:"), this);
    portsLabel->setBuddy(ports_);
    ports_->setObjectName(QString::number(ControlId::kUploadPorts));
    ports_->setAccessibleName(QStringLiteral("Controllers found"));
    ports_->setMaximumHeight(ports_->fontMetrics().lineSpacing() * 5);
    toPort_->setToolTip(QStringLiteral("Upload to the controller picked in the list"));
    auto* portsRow = new QWidget(this);
    auto* portsLayout = new QVBoxLayout(portsRow);
    portsLayout->setContentsMargins(0, 0, 0, 0);
    portsLayout->addWidget(portsLabel);
    // The layout makes portsRow the list's parent. The code that later shows or hides
    // ports_->parentWidget() relies on this to take the label along with the list.
    portsLayout->addWidget(ports_);
    portsRow->hide();
    toPort_->hide();

    details_->setCheckable(true);
    details_->setToolTip(QStringLiteral("Show or hide what the tools printed"));
    log_->setObjectName(QString::number(ControlId::kUploadLog));
    log_->setAccessibleName(QStringLiteral("Tools' output"));
    log_->setReadOnly(true);
    log_->setLineWrapMode(QPlainTextEdit::NoWrap);
    // Past this limit the oldest lines are dropped, so the end of the output is what stays.
    log_->setMaximumBlockCount(kLogBlocks);
    log_->setTextInteractionFlags(Qt::TextSelectableByMouse | Qt::TextSelectableByKeyboard);
    QFont fixed = QFontDatabase::systemFont(QFontDatabase::FixedFont);
    log_->setFont(fixed);
    log_->setMinimumHeight(log_->fontMetrics().lineSpacing() * kLogLines);
    log_->hide();

    close_->setDefault(true);
    auto* buttons = new QHBoxLayout;
    buttons->addWidget(details_);
    buttons->addStretch(1);
    buttons->addWidget(toPort_);
    buttons->addWidget(close_);

    auto* layout = new QVBoxLayout(this);
    layout->addWidget(steps_);
    layout->addWidget(bar_);
    layout->addWidget(sentence_);
    layout->addWidget(portsRow);
    layout->addWidget(log_, 1);
    layout->addLayout(buttons);

    connect(close_, &QPushButton::clicked, this, &UploadDlg::reject);
    connect(details_, &QPushButton::toggled, this, &UploadDlg::SetDetailsShown);
    connect(toPort_, &QPushButton::clicked, this, &UploadDlg::OnUploadToPort);
    connect(ports_, &QListWidget::itemActivated, this, &UploadDlg::OnUploadToPort);

    setMinimumWidth(fontMetrics().averageCharWidth() * kWidthCharacters);
    // Comes last because the worker and the calls it queues use the members and widgets set up
    // above.
    Start(std::move(port));
}

// The flag is set before the wait, so a run still going is told to stop; without it the wait would
// last as long as the upload.
UploadDlg::~UploadDlg() {
    cancel_ = true;
    Join();
}

void UploadDlg::Start(std::optional<ComPortEntry> port) {
    // A worker from an earlier run must be over before the flag and the outcome it shares with the
    // dialog are reset.
    Join();
    running_ = true;
    // Cleared before the worker starts, or the new run could see an old request to cancel.
    cancel_ = false;
    outcome_.reset();
    sentence_->setText(QStringLiteral("Uploading..."));
    close_->setText(QStringLiteral("Cancel"));
    close_->setEnabled(true);
    bar_->setRange(0, 100);
    bar_->setValue(0);

    // The worker's calls are queued to the application object, which lives
    // on this thread, and run only while this dialog is alive.
    const QPointer<UploadDlg> self(this);
    // Turns the worker's direct calls into events for the dialog's thread, as widgets may be
    // touched only there.
    class QueuedView : public UploadView {
    public:
        explicit QueuedView(QPointer<UploadDlg> dialog) : dialog_(std::move(dialog)) {}

        void ShowSteps(const std::vector<UploadStep>& steps) override {
            // The steps are copied into the call, so the worker can go on changing its own list
            // while the event waits.
            QMetaObject::invokeMethod(
                qApp,
                [dialog = dialog_, steps] {
                    if (dialog) {
                        dialog->ShowSteps(steps);
                    }
                },
                Qt::QueuedConnection);
        }

        void ShowOutput(std::string_view text) override {
            // The text is converted before this returns, because the view may point at characters
            // that are gone by the time the event runs.
            QMetaObject::invokeMethod(
                qApp,
                [dialog = dialog_, text = ToQString(text)] {
                    if (dialog) {
                        dialog->ShowOutput(text);
                    }
                },
                Qt::QueuedConnection);
        }

    private:
        QPointer<UploadDlg> dialog_;
    };
    // The dialog waits for the worker before it goes, so the worker may use its members.
    worker_ = std::jthread([this, self, port = std::move(port)] {
        QueuedView view(self);
        UploadOutcome outcome = run_(port, view, cancel_);
        // Queued to the same object as the view's calls, so it runs after the steps and output the
        // worker sent before it.
        QMetaObject::invokeMethod(
            qApp,
            [self, outcome = std::move(outcome)]() mutable {
                if (self) {
                    self->Finish(std::move(outcome));
                }
            },
            Qt::QueuedConnection);
    });
}

// Brings the rows in line with the steps, reusing rows by position, then sets the bar from the
// first step that is running.
void UploadDlg::ShowSteps(const std::vector<UploadStep>& steps) {
    // Updates queued before the worker noticed the cancel are dropped.
    if (cancelling_) {
        return;
    }
    while (steps_->topLevelItemCount() > static_cast<int>(steps.size())) {
        // takeTopLevelItem hands the row over to the caller, so it has to be deleted here.
        delete steps_->takeTopLevelItem(steps_->topLevelItemCount() - 1);
    }
    // Read before the loop adds rows, after which the two counts would be equal.
    const bool rowsChange = steps_->topLevelItemCount() != static_cast<int>(steps.size());
    for (std::size_t i = 0; i < steps.size(); ++i) {
        const UploadStep& step = steps[i];
        QTreeWidgetItem* row = steps_->topLevelItem(static_cast<int>(i));
        if (!row) {
            // Giving the tree as parent appends the row and lets the tree own it.
            row = new QTreeWidgetItem(steps_);
        }
        QString state = StateText(step.state);
        // Only a running step with a bar shows its number: at 45 the cell reads "Running 45 %".
        if (step.state == StepState::Running && step.percent >= 0) {
            state += QStringLiteral(" %1 %").arg(step.percent);
        }
        row->setText(0, ToQString(step.label));
        row->setText(kStateColumn, state);
        row->setText(kDetailColumn, ToQString(step.detail));
        row->setToolTip(kDetailColumn, ToQString(step.detail));
    }
    if (rowsChange) {
        FitSteps(static_cast<int>(steps.size()));
    }
    FitDetails();
    const auto running = std::find_if(steps.begin(), steps.end(), [](const UploadStep& step) {
        return step.state == StepState::Running;
    });
    // With no step running, the bar stays as it was.
    if (running == steps.end()) {
        return;
    }
    if (running->percent >= 0) {
        bar_->setRange(0, 100);
        bar_->setValue(running->percent);
    } else {
        // A step without a bar of its own: the bar shows that work goes on.
        bar_->setRange(0, 0);
    }
}

void UploadDlg::FitSteps(int rows) {
    // Every step in sight, no more: the room below goes to the log. Before
    // the first step is there, a row is taken as a line of text.
    const int row = steps_->topLevelItemCount() > 0 ? steps_->sizeHintForRow(0)
                                                    : steps_->fontMetrics().height() + 4;
    // With a header of 24 pixels, four rows of 20 and a frame of 1, the height is 24 + 80 + 2 =
    // 106.
    steps_->setFixedHeight(steps_->header()->sizeHint().height() + rows * row +
                           2 * steps_->frameWidth());
}

void UploadDlg::FitDetails() {
    // Wide enough for every step's details, as far as the screen allows.
    const QAbstractItemView* view = steps_;
    int needed = 2 * steps_->frameWidth();
    for (int column = 0; column < steps_->columnCount(); ++column) {
        // A column needs the wider of its cells and its heading. The cells are asked through the
        // base class, because QTreeView makes its own sizeHintForColumn protected.
        needed +=
            std::max(view->sizeHintForColumn(column), steps_->header()->sectionSizeHint(column));
    }
    const QMargins margins = layout()->contentsMargins();
    needed += margins.left() + margins.right();
    if (const QScreen* shown = screen()) {
        needed = std::min(needed, shown->availableGeometry().width());
    }
    // The width only grows, so the dialog does not shrink and widen as details come and go.
    if (needed > minimumWidth()) {
        setMinimumWidth(needed);
    }
}

void UploadDlg::ShowOutput(const QString& text) {
    QScrollBar* scroll = log_->verticalScrollBar();
    // Read before the insertion, which can raise the maximum. The log follows new text only if it
    // was at its end, so a user who scrolled up keeps their place.
    const bool atEnd = scroll->value() == scroll->maximum();
    // A cursor of its own leaves the user's selection alone, and insertText starts no new line, so
    // output arriving in pieces joins up.
    QTextCursor end(log_->document());
    end.movePosition(QTextCursor::End);
    end.insertText(text);
    if (atEnd) {
        scroll->setValue(scroll->maximum());
    }
}

// Runs on the dialog's thread as the last event of a run. The worker has nothing left to do but
// return, so joining it here is brief.
void UploadDlg::Finish(UploadOutcome outcome) {
    Join();
    running_ = false;
    // Closes the dialog at last. outcome_ stays empty from Start, and ended is not emitted.
    if (cancelling_) {
        done(Rejected);
        return;
    }
    // Leaves the busy look of a 0 to 0 range, which a step without a percentage may have set.
    bar_->setRange(0, 100);
    switch (outcome.result) {
        case UploadOutcome::Result::Uploaded:
            bar_->setValue(100);
            ShowEnd(ToQString(outcome.status), false);
            break;
        case UploadOutcome::Result::Failed:
            ShowEnd(ToQString(outcome.sentence), false);
            // Checking the button emits toggled, which opens the log through SetDetailsShown, so
            // the tools' output is in sight after a failure.
            details_->setChecked(true);
            break;
        case UploadOutcome::Result::Cancelled:
            ShowEnd(QStringLiteral("The upload was cancelled."), false);
            break;
        case UploadOutcome::Result::ChoosePort:
            // Kept in the same order as the list's rows, because OnUploadToPort uses the row
            // number as the index.
            choices_ = outcome.ports;
            ports_->clear();
            for (const ComPortEntry& entry : choices_) {
                ports_->addItem(ToQString(entry.name));
            }
            ports_->setCurrentRow(0);
            ShowEnd(QStringLiteral("Several controllers answered. Pick the one to upload to."),
                    true);
            break;
    }
    // Moved only after the switch has read it, and stored before ended is emitted so that
    // listeners find it in outcome().
    outcome_ = std::move(outcome);
    Q_EMIT ended();
}

// Sets the dialog up for one of two ends: with a choice to make, Enter uploads to the port picked;
// otherwise it closes the dialog.
void UploadDlg::ShowEnd(const QString& sentence, bool choosing) {
    sentence_->setText(sentence);
    close_->setText(QStringLiteral("Close"));
    ports_->parentWidget()->setVisible(choosing);
    toPort_->setVisible(choosing);
    toPort_->setDefault(choosing);
    close_->setDefault(!choosing);
    if (choosing) {
        ports_->setFocus();
    } else {
        close_->setFocus();
    }
}

void UploadDlg::OnUploadToPort() {
    const int row = ports_->currentRow();
    // currentRow is -1 when nothing is picked. The test of running_ keeps a second activation from
    // starting a run over the first.
    if (running_ || row < 0 || row >= static_cast<int>(choices_.size())) {
        return;
    }
    // Undoes what ShowEnd set for choosing, and the log starts afresh for the new run.
    ports_->parentWidget()->hide();
    toPort_->hide();
    close_->setDefault(true);
    log_->clear();
    Start(choices_[static_cast<std::size_t>(row)]);
}

void UploadDlg::SetDetailsShown(bool shown) {
    log_->setVisible(shown);
    // When the button itself was clicked this changes nothing and emits nothing, so the slot does
    // not call itself again.
    details_->setChecked(shown);
    adjustSize();
}

// While a run is going the dialog stays open: this only asks the worker to stop, and Finish closes
// the dialog once the worker has ended. Waiting here instead would freeze the window.
void UploadDlg::reject() {
    if (!running_) {
        QDialog::reject();
        return;
    }
    if (cancelling_) {
        return;
    }
    // cancelling_ is used on the dialog's thread alone, while cancel_ is the atomic flag the
    // worker's run is given.
    cancelling_ = true;
    cancel_ = true;
    close_->setEnabled(false);
    sentence_->setText(QStringLiteral("Cancelling..."));
}

void UploadDlg::Join() {
    // Joining a thread that was never started or is already joined would throw, so repeated calls
    // are harmless.
    if (worker_.joinable()) {
        worker_.join();
    }
}
