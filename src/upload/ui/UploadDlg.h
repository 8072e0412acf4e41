// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <QDialog>
#include <atomic>
#include <functional>
#include <optional>
#include <string>
#include <thread>
#include <vector>

#include "serial/ComPortEntry.h"
#include "upload/UploadRun.h"
#include "upload/UploadSteps.h"

class QLabel;
class QListWidget;
class QPlainTextEdit;
class QProgressBar;
class QPushButton;
class QTreeWidget;
class UploadView;

// "Upload to Controller": the upload's steps, each with its state and what
// it is at, a bar that follows the running step's progress (avrdude's
// Writing and Reading bars), and the tools' output in a read-only log under
// "Details" that can be selected and copied. The upload runs on a worker
// thread; the view reaches the dialog only through queued calls dropped once
// the dialog has gone. Cancel, Escape and the close box end the run: the
// dialog waits for the worker and drops its result. When the search found
// several controllers, the user picks one from the list and the upload runs
// again on it. The end is one sentence above the log; Close then closes.
class UploadDlg : public QDialog {
    Q_OBJECT

public:
    // One run on the port given (none: the ports are searched); blocking,
    // called on the worker thread, which the view is called on too.
    using Run = std::function<UploadOutcome(std::optional<ComPortEntry> port, UploadView& view,
                                            const std::atomic<bool>& cancel)>;

    UploadDlg(Run run, std::optional<ComPortEntry> port, QWidget* parent = nullptr);
    ~UploadDlg() override;

    // The last run's outcome once it ended; none while it runs or after Cancel.
    const std::optional<UploadOutcome>& outcome() const { return outcome_; }
    bool running() const { return running_; }

    // Cancel, Escape and the close box: ends a run, else closes.
    void reject() override;

Q_SIGNALS:
    // A run has ended and its outcome is shown.
    void ended();

private:
    void Start(std::optional<ComPortEntry> port);
    void ShowSteps(const std::vector<UploadStep>& steps);
    void FitSteps(int rows);
    void FitDetails();
    void ShowOutput(const QString& text);
    void Finish(UploadOutcome outcome);
    void ShowEnd(const QString& sentence, bool choosing);
    void OnUploadToPort();
    void SetDetailsShown(bool shown);
    void Join();

    Run run_;
    std::atomic<bool> cancel_{false};
    std::jthread worker_;
    bool running_ = false;
    bool cancelling_ = false;
    std::optional<UploadOutcome> outcome_;
    std::vector<ComPortEntry> choices_;

    QLabel* sentence_;
    QTreeWidget* steps_;
    QProgressBar* bar_;
    QListWidget* ports_;
    QPushButton* toPort_;
    QPushButton* details_;
    QPlainTextEdit* log_;
    QPushButton* close_;
};
