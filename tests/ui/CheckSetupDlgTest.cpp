// SPDX-License-Identifier: GPL-3.0-or-later
#include <QClipboard>
#include <QGuiApplication>
#include <QLabel>
#include <QPushButton>
#include <QSignalSpy>
#include <QTreeWidget>
#include <condition_variable>
#include <mutex>

#include "MainWindowControls.h"
#include "UiTestMain.h"
#include "resources/CheckSetupIds.h"
#include "toolchain/ui/CheckSetupDlg.h"
#include "widgets/QtText.h"

namespace {

// The same items on each call, so the tests can build the expected summary and text from a second
// copy.
SetupReport Sample() {
    SetupReport report;
    report.Add(CheckSection::Tools, CheckMark::Found, "arduino-cli",
               "/home/u/.local/bin/arduino-cli, version 0.35.3");
    report.Add(CheckSection::Tools, CheckMark::Missing, "avrdude",
               "Not found, so nothing can be uploaded.");
    report.Add(CheckSection::Libraries, CheckMark::Found, "Wire.h", "in /x/libraries/Wire");
    report.Add(CheckSection::SerialPorts, CheckMark::Warning, "ttyUSB0",
               "/dev/ttyUSB0: Permission denied");
    return report;
}

// A check the test lets end when it wants: each run waits until released
// (or stopped), counting the runs and whether a stop was seen.
class HeldCheck {
public:
    CheckSetupDlg::Check Check() {
        // The function keeps a pointer to this object and is run by the dialog on another thread.
        // The object therefore has to outlive the dialog, which is why the tests declare it first.
        return [this](const std::atomic<bool>& stop) {
            std::unique_lock lock(mutex_);
            ++runs_;
            changed_.notify_all();
            // The time limit ends the run even if no release comes, so a failing test does not
            // hang for good.
            changed_.wait_for(lock, std::chrono::seconds(10),
                              [&] { return released_ > 0 || stop.load(); });
            stopSeen_ = stop.load();
            // Each release lets one run through. The count goes from 0 to 1 and back to 0, so the
            // next run waits again; a release given before a run starts waiting is not lost.
            if (released_ > 0) {
                --released_;
            }
            return Sample();
        };
    }

    void Release() {
        std::lock_guard lock(mutex_);
        ++released_;
        changed_.notify_all();
    }
    // Counts all runs since the start, so 2 means that the second one has begun. It blocks without
    // handling events, so the dialog's thread cannot take in a result meanwhile.
    bool WaitForRuns(int runs) {
        std::unique_lock lock(mutex_);
        return changed_.wait_for(lock, std::chrono::seconds(10), [&] { return runs_ >= runs; });
    }
    bool stopSeen() {
        std::lock_guard lock(mutex_);
        return stopSeen_;
    }

private:
    std::mutex mutex_;
    std::condition_variable changed_;
    int runs_ = 0;
    int released_ = 0;
    bool stopSeen_ = false;
};

CheckSetupDlg::Check Immediate() {
    return [](const std::atomic<bool>&) { return Sample(); };
}

// A check that is already over sends no further signal, so checking() is asked before waiting. The
// wait runs the event loop, which lets the dialog take in the result.
bool WaitForReport(CheckSetupDlg& dialog) {
    QSignalSpy checked(&dialog, &CheckSetupDlg::checked);
    return !dialog.checking() || checked.wait(10000);
}

}  // namespace

// The Check Setup dialog: the report's rows, Copy, Check Again and closing
// while a check runs.
class CheckSetupDlgTest : public QObject {
    Q_OBJECT

private Q_SLOTS:
    void showsEachItemUnderItsSectionWithAMarkInWords() {
        CheckSetupDlg dialog(Immediate());
        QVERIFY(WaitForReport(dialog));
        QCOMPARE(dialog.windowTitle(), QStringLiteral("Check Setup"));
        auto* tree = Control<QTreeWidget>(&dialog, ControlId::kCheckSetupReport);
        QCOMPARE(tree->accessibleName(), QStringLiteral("Setup report"));
        QStringList sections;
        QStringList rows;
        // The top level holds the sections, and their children hold the mark, the name and the
        // text in three columns.
        for (int i = 0; i < tree->topLevelItemCount(); ++i) {
            QTreeWidgetItem* section = tree->topLevelItem(i);
            sections << section->text(0);
            QVERIFY(section->isExpanded());
            for (int j = 0; j < section->childCount(); ++j) {
                QTreeWidgetItem* row = section->child(j);
                QVERIFY2(!row->icon(0).isNull(), "each mark has its icon");
                rows << row->text(0) + " | " + row->text(1) + " | " + row->text(2);
            }
        }
        QCOMPARE(sections, (QStringList{"Tools", "Libraries", "Serial ports"}));
        QCOMPARE(rows, (QStringList{
                           "Found | arduino-cli | /home/u/.local/bin/arduino-cli, version 0.35.3",
                           "Missing | avrdude | Not found, so nothing can be uploaded.",
                           "Found | Wire.h | in /x/libraries/Wire",
                           "Warning | ttyUSB0 | /dev/ttyUSB0: Permission denied"}));
        QCOMPARE(Control<QLabel>(&dialog, ControlId::kCheckSetupSummary)->text(),
                 ToQString(ReportSummary(Sample())));
        auto* close = Control<QPushButton>(&dialog, ControlId::kCheckSetupClose);
        QVERIFY(close->isDefault());
        for (int id : {ControlId::kCheckSetupAgain, ControlId::kCheckSetupCopy,
                       ControlId::kCheckSetupClose}) {
            QVERIFY(!Control<QPushButton>(&dialog, id)->autoDefault());
        }
        QCOMPARE(Control<QPushButton>(&dialog, ControlId::kCheckSetupAgain)->text(),
                 QStringLiteral("Check &Again"));
        QCOMPARE(Control<QPushButton>(&dialog, ControlId::kCheckSetupCopy)->text(),
                 QStringLiteral("&Copy"));
    }

    void copyPutsTheReportOnTheClipboardAsText() {
        CheckSetupDlg dialog(Immediate());
        QVERIFY(WaitForReport(dialog));
        // Cleared first, so that text left by something else cannot pass for the copied report.
        QGuiApplication::clipboard()->clear();
        Control<QPushButton>(&dialog, ControlId::kCheckSetupCopy)->click();
        QCOMPARE(QGuiApplication::clipboard()->text(), ToQString(ReportText(Sample())));
    }

    void checkAgainRunsOnceMoreAndTheButtonsWaitForIt() {
        HeldCheck held;
        CheckSetupDlg dialog(held.Check());
        auto* again = Control<QPushButton>(&dialog, ControlId::kCheckSetupAgain);
        auto* copy = Control<QPushButton>(&dialog, ControlId::kCheckSetupCopy);
        auto* summary = Control<QLabel>(&dialog, ControlId::kCheckSetupSummary);
        // From here until Release() the run cannot end, so the state of the buttons and the
        // summary can be checked without a race.
        QVERIFY(held.WaitForRuns(1));
        QVERIFY(dialog.checking());
        QVERIFY(!again->isEnabled());
        QVERIFY(!copy->isEnabled());
        QCOMPARE(summary->text(), QStringLiteral("Checking the setup..."));
        held.Release();
        QVERIFY(WaitForReport(dialog));
        QVERIFY(again->isEnabled());
        again->click();
        // Shows that the click started a new run; the buttons alone could not tell it from the
        // first.
        QVERIFY(held.WaitForRuns(2));
        QVERIFY(!again->isEnabled());
        held.Release();
        QVERIFY(WaitForReport(dialog));
        QVERIFY(copy->isEnabled());
        // The latest run ended because it was released, not because the dialog stopped it.
        QVERIFY(!held.stopSeen());
    }

    void closingWhileACheckRunsStopsIt() {
        HeldCheck held;
        CheckSetupDlg dialog(held.Check());
        QVERIFY(held.WaitForRuns(1));
        // No release is given, so only the stop flag can be what the run reports. stopSeen() is
        // read right after the key press, which holds only if closing waits until the run has
        // noted the flag.
        QTest::keyClick(&dialog, Qt::Key_Escape);
        QVERIFY2(held.stopSeen(), "the check is told to stop and waited for as the dialog closes");
        QCOMPARE(dialog.result(), int(QDialog::Rejected));
    }
};

TWGEN_UI_TEST_MAIN(CheckSetupDlgTest)
#include "CheckSetupDlgTest.moc"
