// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <QDialog>
#include <chrono>
#include <optional>
#include <string>
#include <vector>

#include "serial/ComPortEntry.h"
#include "serial/ComPortProgress.h"
#include "serial/ComPortTest.h"
#include "serial/ComPortWorker.h"
#include "shell/SerialPorts.h"

class QLabel;
class QListWidget;
class QProgressBar;
class QPushButton;

// Shows the ports while the worker tests them all at once: the status line,
// each port with its mark ("ttyUSB0 … testing", then "ttyUSB0 … found") and
// a bar over the ports tested. It closes with Accepted when every port was
// tested, and with Rejected when the user stopped the test (Cancel, Enter,
// Escape or the close box): it asks the worker to stop and closes once the
// worker has ended or the wait is over, whichever comes first; a result that
// arrives after that is dropped. The worker reaches the dialog only through
// queued calls that are dropped once the dialog has closed or gone, so a
// worker that outlives it never touches it; the worker's owner waits for it
// before the next test.
class TestComPortsDlg : public QDialog {
    Q_OBJECT

public:
    static constexpr std::chrono::milliseconds kStopWait{5000};

    TestComPortsDlg(ComPortWorker& worker, SerialPorts& ports, std::vector<ComPortEntry> entries,
                    QWidget* parent = nullptr, std::chrono::milliseconds stopWait = kStopWait);

    // The tested entries, once the dialog closed with Accepted.
    const std::vector<ComPortEntry>& entries() const { return entries_; }

    // Cancel, Escape and the close box: stops the test.
    void reject() override;

protected:
    void showEvent(QShowEvent* event) override;

private:
    void StartTest();
    void ShowStep(const ComPortStep& step);
    void Finish(std::optional<std::vector<ComPortEntry>> tested);
    void Close(DialogCode result);

    ComPortWorker& worker_;
    SerialPorts& ports_;
    std::vector<ComPortEntry> entries_;
    ComPortProgress progress_;
    std::chrono::milliseconds stopWait_;
    QLabel* status_;
    QListWidget* marks_;
    QProgressBar* bar_;
    QPushButton* cancel_;
    bool started_ = false;
    bool stopping_ = false;
    bool closed_ = false;
};
