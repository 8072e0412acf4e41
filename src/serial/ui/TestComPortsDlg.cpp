#include "serial/ui/TestComPortsDlg.h"

#include <QApplication>
#include <QHBoxLayout>
#include <QLabel>
#include <QPointer>
#include <QPushButton>
#include <QTimer>
#include <QVBoxLayout>

#include "resources/SerialControlIds.h"
#include "widgets/FixedSizeDialog.h"

TestComPortsDlg::TestComPortsDlg(ComPortWorker& worker, SerialPorts& ports,
                                 std::vector<ComPortEntry> entries, QWidget* parent,
                                 std::chrono::milliseconds stopWait)
    : QDialog(parent),
      worker_(worker),
      ports_(ports),
      entries_(std::move(entries)),
      stopWait_(stopWait),
      status_(new QLabel(this)),
      cancel_(new QPushButton(QStringLiteral("Cancel"), this)) {
    setWindowTitle(QStringLiteral("Testing Serial Ports..."));
    setModal(true);
    status_->setObjectName(QString::number(ControlId::kComPortTestStatus));
    status_->setTextFormat(Qt::PlainText);
    status_->setMinimumWidth(fontMetrics().averageCharWidth() * 40);
    auto* note = new QLabel(QStringLiteral("Each port tested restarts the board on it."), this);
    note->setTextFormat(Qt::PlainText);
    cancel_->setObjectName(QString::number(ControlId::kComPortTestCancel));
    cancel_->setAutoDefault(false);
    cancel_->setDefault(true);
    connect(cancel_, &QPushButton::clicked, this, &TestComPortsDlg::reject);

    auto* buttons = new QHBoxLayout;
    buttons->addStretch();
    buttons->addWidget(cancel_);
    auto* layout = new QVBoxLayout(this);
    layout->addWidget(status_);
    layout->addWidget(note);
    layout->addLayout(buttons);
    KeepFixedSize(*this);
}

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
    auto status = [self](const std::string& text) {
        QMetaObject::invokeMethod(
            qApp,
            [self, text = QString::fromStdString(text)] {
                if (self) {
                    self->ShowStatus(text);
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
    worker_.Start(entries_, ports_, std::move(status), std::move(finished));
}

void TestComPortsDlg::ShowStatus(const QString& text) {
    if (!closed_) {
        status_->setText(text);
    }
}

void TestComPortsDlg::Finish(std::optional<std::vector<ComPortEntry>> tested) {
    if (stopping_ || !tested) {
        Close(Rejected);
        return;
    }
    entries_ = std::move(*tested);
    Close(Accepted);
}

void TestComPortsDlg::reject() {
    if (stopping_ || closed_) {
        return;
    }
    stopping_ = true;
    cancel_->setEnabled(false);
    worker_.RequestStop();
    // A coarse timer, Qt's choice for a wait this long, may end it a twentieth late.
    QTimer::singleShot(stopWait_, Qt::PreciseTimer, this, [this] { Close(Rejected); });
}

void TestComPortsDlg::Close(DialogCode result) {
    if (closed_) {
        return;
    }
    closed_ = true;
    done(result);
}
