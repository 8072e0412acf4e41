// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <QDialog>
#include <atomic>
#include <functional>
#include <thread>

#include "toolchain/SetupReport.h"

class QLabel;
class QPushButton;
class QTreeWidget;

// Help > Check Setup...: the setup report, its items under their sections,
// each with its mark as a theme icon and in words beside it, the item, and
// what was found or how to fix it. "Check Again" runs the check once more;
// "Copy" puts the report on the clipboard as text (for a forum post). The
// check runs on a worker thread, so the dialog stays usable; closing the
// dialog stops it, ending any tool it was asking.
class CheckSetupDlg : public QDialog {
    Q_OBJECT

public:
    // The check, which reads the stop flag (from the worker thread).
    using Check = std::function<SetupReport(const std::atomic<bool>& stop)>;

    explicit CheckSetupDlg(Check check, QWidget* parent = nullptr);
    ~CheckSetupDlg() override;

    // The report shown; empty while the first check runs.
    const SetupReport& report() const { return report_; }
    bool checking() const { return checking_; }

Q_SIGNALS:
    // A check has ended and its report is shown.
    void checked();

private:
    void StartCheck();
    void ShowReport(SetupReport report);
    void OnCopy();
    void Stop();

    Check check_;
    std::atomic<bool> stop_{false};
    std::jthread worker_;
    bool checking_ = false;
    SetupReport report_;
    QLabel* summary_;
    QTreeWidget* items_;
    QPushButton* again_;
    QPushButton* copy_;
};
