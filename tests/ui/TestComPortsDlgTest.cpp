// SPDX-License-Identifier: GPL-3.0-or-later
#include <QLabel>
#include <QListWidget>
#include <QProgressBar>
#include <QPushButton>
#include <QSignalSpy>
#include <memory>

#include "UiTestMain.h"
#include "platform/PosixSerialPorts.h"
#include "serial/ui/TestComPortsDlg.h"
#include "support/BootloaderStandIn.h"
#include "support/ComPortEntries.h"
#include "support/FakeSerialPorts.h"

namespace {

using namespace std::chrono_literals;

// Drives the port test dialog as a user would and checks its status, rows, bar and closing result.
// Tests on fake ports hold one or more ports before the dialog is shown, wait until the attempts
// are under way, act on the window, then release the ports and read the code carried by the
// finished signal. Two tests use pseudo-terminal boards instead, to see what reaches a device.
// Ports and worker are declared before the dialog because it refers to them, and the helpers find
// its controls by object names that are numbers.
QString StatusOf(const QDialog& dialog) {
    return dialog.findChild<QLabel*>("700")->text();
}

QPushButton* CancelOf(const QDialog& dialog) {
    return dialog.findChild<QPushButton*>("2");
}

QListWidget* MarksOf(const QDialog& dialog) {
    return dialog.findChild<QListWidget*>("701");
}

// Rows come back in list order, so comparing the result checks the order of the ports as well as
// the mark on each.
QStringList RowsOf(const QDialog& dialog) {
    QStringList rows;
    const QListWidget* marks = MarksOf(dialog);
    for (int row = 0; row < marks->count(); ++row) {
        rows << marks->item(row)->text();
    }
    return rows;
}

QProgressBar* BarOf(const QDialog& dialog) {
    return dialog.findChild<QProgressBar*>("702");
}

}  // namespace

// The port test dialog: progress, the ways to stop it, and a worker that
// outlives it.
class TestComPortsDlgTest : public QObject {
    Q_OBJECT

private Q_SLOTS:
    void showsEachPortAndClosesWithTheResults() {
        FakeSerialPorts ports;
        ports.AnswerSync("/dev/ttyACM0", 57600);
        // Held before the dialog exists, so neither port can end before the testing marks have
        // been seen.
        ports.Hold();
        ComPortWorker worker;
        TestComPortsDlg dialog(worker, ports, UntestedEntries({"/dev/ttyUSB0", "/dev/ttyACM0"}));
        QCOMPARE(dialog.windowTitle(), QString("Testing Serial Ports..."));
        QSignalSpy finished(&dialog, &QDialog::finished);
        dialog.show();
        // Both ports are tested at once; the status names the last one started.
        QTRY_COMPARE(StatusOf(dialog), QString("Testing ttyACM0 ..."));
        QTRY_COMPARE(RowsOf(dialog), QStringList({"ttyUSB0 … testing", "ttyACM0 … testing"}));
        QVERIFY(dialog.isVisible());
        ports.Release();
        // The retrying compare runs the event loop, which the dialog needs to receive what the
        // worker queued for it.
        QTRY_COMPARE(finished.count(), 1);
        QCOMPARE(finished.at(0).at(0).toInt(), int(QDialog::Accepted));
        QCOMPARE(StatusOf(dialog), QString("Done"));
        QCOMPARE(RowsOf(dialog), QStringList({"ttyUSB0 … none", "ttyACM0 … found (Legacy)"}));
        // The bar counts ports whose test has ended, whatever the result: one none and one found
        // give 2.
        QCOMPARE(BarOf(dialog)->value(), 2);
        QCOMPARE(dialog.entries().size(), std::size_t(2));
        QVERIFY(!dialog.entries()[0].found);
        QVERIFY(dialog.entries()[1].found);
        // This port answers at 57600, so it is found but not fast, which the list shows as Legacy.
        QVERIFY(!dialog.entries()[1].fast);
        QVERIFY(CancelOf(dialog)->isDefault());
        QVERIFY(!CancelOf(dialog)->autoDefault());
        QStringList labels;
        // This label is looked up by its text among all labels of the dialog, not by a number like
        // the others.
        for (const QLabel* label : dialog.findChildren<QLabel*>()) {
            labels << label->text();
        }
        QVERIFY(labels.contains("Each port tested restarts the board on it."));
    }

    void everyWayOfCancellingStopsTheTest_data() {
        QTest::addColumn<QString>("way");
        QTest::newRow("Cancel button") << "button";
        QTest::newRow("Enter") << "enter";
        QTest::newRow("Escape") << "escape";
        QTest::newRow("close box") << "close";
    }
    // Each way of cancelling has to pass through the same two stages: first a disabled button in a
    // dialog that stays open, then a rejected end once the held ports let the worker go.
    void everyWayOfCancellingStopsTheTest() {
        QFETCH(QString, way);
        FakeSerialPorts ports;
        ports.Hold();
        ComPortWorker worker;
        // A long wait: the dialog closes because the worker ended.
        TestComPortsDlg dialog(worker, ports, UntestedEntries({"/dev/ttyUSB0", "/dev/ttyUSB1"}),
                               nullptr, 60s);
        QSignalSpy finished(&dialog, &QDialog::finished);
        dialog.show();
        QVERIFY(QTest::qWaitForWindowExposed(&dialog));
        // Both attempts must be under way before the cancel, otherwise a port might not have
        // started and the count of two at the end would not hold.
        QVERIFY(ports.WaitForExchanges(2));
        if (way == "button") {
            QTest::mouseClick(CancelOf(dialog), Qt::LeftButton);
        } else if (way == "enter") {
            QTest::keyClick(&dialog, Qt::Key_Return);
        } else if (way == "escape") {
            QTest::keyClick(&dialog, Qt::Key_Escape);
        } else {
            dialog.close();
        }
        QVERIFY(!CancelOf(dialog)->isEnabled());
        QVERIFY(dialog.isVisible());
        // The ports are still held here, so a finished signal at this point would mean the dialog
        // had closed without its worker.
        QCOMPARE(finished.count(), 0);
        ports.Release();
        QTRY_COMPARE(finished.count(), 1);
        QCOMPARE(finished.at(0).at(0).toInt(), int(QDialog::Rejected));
        // After the join no further exchange can be added, which makes the count below final.
        worker.Join();
        // Only the two exchanges already under way at the cancel are on record; neither port began
        // another attempt after the release.
        QCOMPARE(ports.exchanges().size(), std::size_t(2));
    }

    void aResultArrivingAfterCancelBeganIsDropped() {
        FakeSerialPorts ports;
        // The port has to answer, or there would be no found result to drop and the last check
        // would pass for nothing.
        ports.AnswerSync("/dev/ttyUSB0", 115200);
        ports.Hold();
        ComPortWorker worker;
        TestComPortsDlg dialog(worker, ports, UntestedEntries({"/dev/ttyUSB0"}), nullptr, 60s);
        QSignalSpy finished(&dialog, &QDialog::finished);
        dialog.show();
        QVERIFY(ports.WaitForExchanges(1));
        QTest::mouseClick(CancelOf(dialog), Qt::LeftButton);
        // The last port's attempt ends with a controller found and the worker
        // hands over every entry, after Cancel.
        ports.Release();
        QTRY_COMPARE(finished.count(), 1);
        QCOMPARE(finished.at(0).at(0).toInt(), int(QDialog::Rejected));
        // The entry is still as it was handed in, untested, although the port answered.
        QVERIFY(!dialog.entries()[0].found);
    }

    void aWorkerOutlivingTheDialogNeverTouchesIt() {
        FakeSerialPorts ports;
        // The first port answers, so the worker reports its end after the
        // dialog is gone.
        ports.AnswerSync("/dev/ttyUSB0", 115200);
        ports.Hold();
        ComPortWorker worker;
        // Created on the heap so that the test can delete it while the worker is still running.
        // The wait of 50 ms, against 60 s in other tests, runs out while the ports are held.
        auto* dialog = new TestComPortsDlg(
            worker, ports, UntestedEntries({"/dev/ttyUSB0", "/dev/ttyUSB1"}), nullptr, 50ms);
        QSignalSpy finished(dialog, &QDialog::finished);
        dialog->show();
        QVERIFY(ports.WaitForExchanges(2));
        QTest::keyClick(dialog, Qt::Key_Escape);
        // The wait is over while the worker is still inside its probe.
        QTRY_COMPARE(finished.count(), 1);
        QCOMPARE(finished.at(0).at(0).toInt(), int(QDialog::Rejected));
        // Deleted before the release, so everything the worker reports from here on comes after
        // the dialog's end.
        delete dialog;
        ports.Release();
        worker.Join();
        // Its steps and end, queued for the dialog, find it gone.
        QCoreApplication::processEvents();
        QCOMPARE(ports.exchanges().size(), std::size_t(2));
    }

    void marksEachPortAsItsTestEnds_data() {
        QTest::addColumn<int>("ports");
        QTest::newRow("three ports") << 3;
        QTest::newRow("more ports than rows shown") << 12;
    }
    void marksEachPortAsItsTestEnds() {
        QFETCH(int, ports);
        FakeSerialPorts serial;
        serial.AnswerSync("/dev/ttyUSB0", 115200);
        serial.AnswerSync("/dev/ttyACM0", 57600);
        std::vector<std::string> devices{"/dev/ttyUSB0", "/dev/ttyACM0", "/dev/ttyS4"};
        // Names start at ttyUSB10 (3 + 7) and reach ttyUSB18 for twelve ports, so they do not
        // repeat the first three. With three ports the loop adds nothing.
        for (int more = 3; more < ports; ++more) {
            devices.push_back("/dev/ttyUSB" + std::to_string(more + 7));
        }
        // Only this port is held. The others run to their end, and the bar stops one short of the
        // total: 2 of 3, or 11 of 12.
        serial.Hold("/dev/ttyS4");
        ComPortWorker worker;
        TestComPortsDlg dialog(worker, serial, UntestedEntries(devices), nullptr, 60s);
        QSignalSpy finished(&dialog, &QDialog::finished);
        dialog.show();
        QVERIFY(QTest::qWaitForWindowExposed(&dialog));
        QTRY_COMPARE(BarOf(dialog)->value(), ports - 1);
        QCOMPARE(BarOf(dialog)->maximum(), ports);
        const QStringList rows = RowsOf(dialog);
        // The first three devices are the same for both data rows. Their marks stay in the order
        // of the entries, even though the third port is the one still being tested.
        QCOMPARE(rows.mid(0, 3),
                 QStringList({"ttyUSB0 … found", "ttyACM0 … found (Legacy)", "ttyS4 … testing"}));
        QCOMPARE(finished.count(), 0);
        // Every row and the longest mark a row can get fit beside each other
        // in the list; the keys stay with Cancel.
        const QListWidget* marks = MarksOf(dialog);
        const QFontMetrics metrics = marks->fontMetrics();
        for (const QString& row : rows) {
            // Swaps the current mark for the longest one, so "ttyS4 … testing" is measured as
            // "ttyS4 … found (Legacy)".
            QString longest = row.left(row.indexOf(" … ")) + " … found (Legacy)";
            // The viewport leaves out the frame and any scroll bar, so this is the width a row
            // really has.
            QVERIFY2(metrics.horizontalAdvance(longest) < marks->viewport()->width(),
                     qPrintable(longest));
        }
        QCOMPARE(marks->focusPolicy(), Qt::NoFocus);
        // The list has to end above the bar, and the bar above the button, so that none of them
        // overlap.
        QVERIFY(marks->geometry().bottom() < BarOf(dialog)->geometry().top());
        QVERIFY(BarOf(dialog)->geometry().bottom() < CancelOf(dialog)->geometry().top());
        QVERIFY(!dialog.grab().isNull());
        serial.Release("/dev/ttyS4");
        QTRY_COMPARE(finished.count(), 1);
        QCOMPARE(finished.at(0).at(0).toInt(), int(QDialog::Accepted));
        // No answer was set up for this port, so its test ends with none once it is released.
        QCOMPARE(RowsOf(dialog).at(2), QString("ttyS4 … none"));
        QCOMPARE(BarOf(dialog)->value(), ports);
    }

    void cancelWhileAllPortsWaitOverPseudoTerminals() {
        std::vector<std::unique_ptr<BootloaderStandIn>> boards;
        std::vector<std::string> devices;
        for (int board = 0; board < 3; ++board) {
            boards.push_back(std::make_unique<BootloaderStandIn>(BootloaderStandIn::Silent()));
            devices.push_back(boards.back()->device());
        }
        PosixSerialPorts ports(devices[0] + ":" + devices[1] + ":" + devices[2], {2000ms, 500ms});
        ComPortWorker worker;
        TestComPortsDlg dialog(worker, ports, UntestedEntries(devices), nullptr, 60s);
        QSignalSpy finished(&dialog, &QDialog::finished);
        dialog.show();
        // Waits for every board, so that the cancel meets three attempts under way and not a port
        // still to be opened.
        for (const auto& board : boards) {
            QVERIFY(board->WaitUntilOpened());
        }
        QTest::mouseClick(CancelOf(dialog), Qt::LeftButton);
        // The limit of 10 s is far below the dialog's own wait of 60 s, so passing here shows that
        // the worker ended and not that the wait ran out.
        QTRY_COMPARE_WITH_TIMEOUT(finished.count(), 1, 10000);
        QCOMPARE(finished.at(0).at(0).toInt(), int(QDialog::Rejected));
        worker.Join();
        // Each port's attempt under way ended; none went on at 57600 baud.
        for (const auto& board : boards) {
            QCOMPARE(board->requests(), std::vector<int>{115200});
            QVERIFY(board->WaitUntilClosed());
        }
    }

    void cancelDuringTheLastPortOverPseudoTerminals() {
        BootloaderStandIn first(BootloaderStandIn::AnswersAt({115200}));
        BootloaderStandIn last(BootloaderStandIn::AnswersAt({115200}));
        PosixSerialPorts ports(first.device() + ":" + last.device(), {2000ms, 500ms});
        ComPortWorker worker;
        TestComPortsDlg dialog(worker, ports, UntestedEntries({first.device(), last.device()}),
                               nullptr, 60s);
        QSignalSpy finished(&dialog, &QDialog::finished);
        dialog.show();
        QTRY_COMPARE(StatusOf(dialog), QString::fromStdString("Testing " + last.name() + " ..."));
        // The status comes before the check for a stop: Cancel only once the
        // last port's attempt is under way.
        QVERIFY(last.WaitUntilOpened());
        // The last board is set up to answer, so the cancel may race with a successful result. The
        // checks below hold whichever comes first.
        QTest::mouseClick(CancelOf(dialog), Qt::LeftButton);
        QTRY_COMPARE(finished.count(), 1);
        QCOMPARE(finished.at(0).at(0).toInt(), int(QDialog::Rejected));
        worker.Join();
        QCOMPARE(last.requests(), std::vector<int>{115200});
        QVERIFY(last.WaitUntilClosed());
        // Both boards answer at 115200, yet neither entry is marked: a cancelled test hands back
        // no results, not even for the port that was tested along with the last one.
        QVERIFY(!dialog.entries()[0].found);
        QVERIFY(!dialog.entries()[1].found);
    }
};

// The include that follows is needed because the Q_OBJECT class is declared in this source file
// and not in a header.
TWGEN_UI_TEST_MAIN(TestComPortsDlgTest)
#include "TestComPortsDlgTest.moc"
