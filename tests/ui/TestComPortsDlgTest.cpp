#include <QLabel>
#include <QPushButton>
#include <QSignalSpy>

#include "UiTestMain.h"
#include "platform/PosixSerialPorts.h"
#include "serial/ui/TestComPortsDlg.h"
#include "support/BootloaderStandIn.h"
#include "support/ComPortEntries.h"
#include "support/FakeSerialPorts.h"

namespace {

using namespace std::chrono_literals;

QString StatusOf(const QDialog& dialog) {
    return dialog.findChild<QLabel*>("700")->text();
}

QPushButton* CancelOf(const QDialog& dialog) {
    return dialog.findChild<QPushButton*>("2");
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
        ports.Hold();
        ComPortWorker worker;
        TestComPortsDlg dialog(worker, ports, UntestedEntries({"/dev/ttyUSB0", "/dev/ttyACM0"}));
        QCOMPARE(dialog.windowTitle(), QString("Testing Serial Ports..."));
        QSignalSpy finished(&dialog, &QDialog::finished);
        dialog.show();
        QTRY_COMPARE(StatusOf(dialog), QString("Testing ttyUSB0 ..."));
        QVERIFY(dialog.isVisible());
        ports.Release();
        QTRY_COMPARE(finished.count(), 1);
        QCOMPARE(finished.at(0).at(0).toInt(), int(QDialog::Accepted));
        QCOMPARE(StatusOf(dialog), QString("Done"));
        QCOMPARE(dialog.entries().size(), std::size_t(2));
        QVERIFY(!dialog.entries()[0].found);
        QVERIFY(dialog.entries()[1].found);
        QVERIFY(!dialog.entries()[1].fast);
        QVERIFY(CancelOf(dialog)->isDefault());
        QVERIFY(!CancelOf(dialog)->autoDefault());
        QStringList labels;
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
        QVERIFY(ports.WaitForExchanges(1));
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
        QCOMPARE(finished.count(), 0);
        ports.Release();
        QTRY_COMPARE(finished.count(), 1);
        QCOMPARE(finished.at(0).at(0).toInt(), int(QDialog::Rejected));
        worker.Join();
        QCOMPARE(ports.exchanges().size(), std::size_t(1));
    }

    void aResultArrivingAfterCancelBeganIsDropped() {
        FakeSerialPorts ports;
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
        QVERIFY(!dialog.entries()[0].found);
    }

    void aWorkerOutlivingTheDialogNeverTouchesIt() {
        FakeSerialPorts ports;
        // The first port answers, so the worker reports the second one
        // before it reads the stop.
        ports.AnswerSync("/dev/ttyUSB0", 115200);
        ports.Hold();
        ComPortWorker worker;
        auto* dialog = new TestComPortsDlg(
            worker, ports, UntestedEntries({"/dev/ttyUSB0", "/dev/ttyUSB1"}), nullptr, 50ms);
        QSignalSpy finished(dialog, &QDialog::finished);
        dialog->show();
        QVERIFY(ports.WaitForExchanges(1));
        QTest::keyClick(dialog, Qt::Key_Escape);
        // The wait is over while the worker is still inside its probe.
        QTRY_COMPARE(finished.count(), 1);
        QCOMPARE(finished.at(0).at(0).toInt(), int(QDialog::Rejected));
        delete dialog;
        ports.Release();
        worker.Join();
        // Its status and end, queued for the dialog, find it gone.
        QCoreApplication::processEvents();
        QCOMPARE(ports.exchanges().size(), std::size_t(1));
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
        QTest::mouseClick(CancelOf(dialog), Qt::LeftButton);
        QTRY_COMPARE(finished.count(), 1);
        QCOMPARE(finished.at(0).at(0).toInt(), int(QDialog::Rejected));
        worker.Join();
        QCOMPARE(last.requests(), std::vector<int>{115200});
        QVERIFY(last.WaitUntilClosed());
        QVERIFY(!dialog.entries()[0].found);
        QVERIFY(!dialog.entries()[1].found);
    }
};

TWGEN_UI_TEST_MAIN(TestComPortsDlgTest)
#include "TestComPortsDlgTest.moc"
