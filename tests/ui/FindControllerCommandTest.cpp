// SPDX-License-Identifier: GPL-3.0-or-later
#include <QApplication>
#include <QListWidget>
#include <QPushButton>
#include <QTimer>
#include <thread>

#include "UiTestMain.h"
#include "serial/ui/ComPortListDlg.h"
#include "serial/ui/FindControllerCommand.h"
#include "serial/ui/TestComPortsDlg.h"
#include "support/FakeSerialPorts.h"
#include "support/ScriptedPrompter.h"

namespace {

using namespace std::chrono_literals;

// Acts on each modal dialog as it comes up, while the command runs.
class ModalDriver : public QObject {
public:
    // The timer fires inside the event loop that a modal dialog runs, so act_ is called on the GUI
    // thread while command.Run() is still blocked in that dialog. The driver must therefore be
    // made before Run() is called.
    explicit ModalDriver(std::function<void(QWidget*)> act) : act_(std::move(act)) {
        connect(&timer_, &QTimer::timeout, this, [this] {
            QWidget* modal = QApplication::activeModalWidget();
            if (modal && modal != last_) {
                // Set before act_ is called, because act_ may process events and let the timer
                // fire again for the same dialog. Each dialog is so acted on once.
                last_ = modal;
                act_(modal);
            }
        });
        timer_.start(10);
    }

private:
    std::function<void(QWidget*)> act_;
    QTimer timer_;
    // A QPointer turns null when its dialog is destroyed, so a later dialog that happens to get
    // the same address still counts as new.
    QPointer<QWidget> last_;
};

QStringList Rows(QWidget* dialog) {
    QStringList rows;
    // The list is found by its object name, and the result is used unchecked: the dialog passed in
    // must hold such a list.
    const auto* list = dialog->findChild<QListWidget*>("1020");
    for (int row = 0; row < list->count(); ++row) {
        rows << list->item(row)->text();
    }
    return rows;
}

}  // namespace

// The Find Controller command over the two dialogs.
class FindControllerCommandTest : public QObject {
    Q_OBJECT

private Q_SLOTS:
    void noPortsSaysSoAndEmptiesThePane() {
        FakeSerialPorts ports;
        ScriptedPrompter prompter;
        FindControllerCommand command(ports, prompter);
        QStringList panes;
        command.Run(nullptr, [&](const QString& text) { panes << text; });
        QCOMPARE(prompter.messages(), std::vector<std::string>{"No serial ports on this computer"});
        // One entry, not none: the callback has to run exactly once even when there is no port to
        // show.
        QCOMPARE(panes, QStringList({""}));
    }

    void theFirstControllerFoundGoesToThePaneAndAllAreListed() {
        FakeSerialPorts ports;
        // The order matters. Taken as given, ttyUSB0 is the first device that answers, while the
        // sorted rows below start with ttyACM0, so the test tells the two orders apart. ttyUSB1
        // gets no answer and is listed as None.
        ports.SetDevices({"/dev/ttyUSB1", "/dev/ttyUSB0", "/dev/ttyACM0"});
        ports.AnswerSync("/dev/ttyUSB0", 57600);
        ports.AnswerSync("/dev/ttyACM0", 115200);
        ScriptedPrompter prompter;
        FindControllerCommand command(ports, prompter);
        QStringList panes;
        QStringList listed;
        QStringList panesWhileListed;
        ModalDriver driver([&](QWidget* modal) {
            // The testing dialog is modal too; the cast leaves it alone to finish by itself.
            if (auto* list = qobject_cast<ComPortListDlg*>(modal)) {
                listed = Rows(list);
                // Copied here, while Run() is still inside the list dialog, to prove below that
                // the pane was already set at this point.
                panesWhileListed = panes;
                QTest::mouseClick(list->findChild<QPushButton*>("1"), Qt::LeftButton);
            }
        });
        command.Run(nullptr, [&](const QString& text) { panes << text; });
        QCOMPARE(panes, QStringList({"ttyUSB0"}));
        // The pane is set before the list shows.
        QCOMPARE(panesWhileListed, panes);
        QCOMPARE(listed, QStringList({"ttyACM0 - Tidewarden Controller",
                                      "ttyUSB0 - Tidewarden "
                                      "Controller (Legacy)",
                                      "ttyUSB1 - None"}));
        QVERIFY(prompter.shown().empty());
    }

    void aCancelledTestChangesNothing() {
        FakeSerialPorts ports;
        ports.SetDevices({"/dev/ttyUSB0"});
        ports.AnswerSync("/dev/ttyUSB0", 115200);
        // Keeps the probe from ending, so that Escape surely arrives while an exchange is under
        // way.
        ports.Hold();
        ScriptedPrompter prompter;
        FindControllerCommand command(ports, prompter, 60s);
        bool listShown = false;
        ModalDriver driver([&](QWidget* modal) {
            if (qobject_cast<TestComPortsDlg*>(modal)) {
                // Waits until the worker is inside an exchange; an earlier Escape could cancel
                // before any probe had begun.
                QVERIFY(ports.WaitForExchanges(1));
                QTest::keyClick(modal, Qt::Key_Escape);
                // Comes after Escape, so the cancel is in place before the held probe can finish
                // and report its controller.
                ports.Release();
            } else if (auto* list = qobject_cast<ComPortListDlg*>(modal)) {
                listShown = true;
                // The list is not expected here, but if it does come up it has to be closed, or
                // Run() would never return and the test would hang instead of failing.
                list->reject();
            }
        });
        bool paneSet = false;
        command.Run(nullptr, [&](const QString&) { paneSet = true; });
        QVERIFY(!paneSet);
        QVERIFY(!listShown);
    }

    void theNextRunWaitsForAWorkerLeftInsideAProbe() {
        FakeSerialPorts ports;
        ports.SetDevices({"/dev/ttyUSB0"});
        ports.AnswerSync("/dev/ttyUSB0", 115200);
        ports.Hold();
        ScriptedPrompter prompter;
        FindControllerCommand command(ports, prompter, 20ms);
        int tests = 0;
        ModalDriver driver([&](QWidget* modal) {
            // The count goes up only for testing dialogs, as the cast is checked first. The first
            // run's dialog is cancelled and the second run's is left to finish.
            if (qobject_cast<TestComPortsDlg*>(modal) && ++tests == 1) {
                QVERIFY(ports.WaitForExchanges(1));
                // Unlike the test above, nothing is released here, so the first Run() returns with
                // its worker still held in the probe.
                QTest::keyClick(modal, Qt::Key_Escape);
            } else if (auto* list = qobject_cast<ComPortListDlg*>(modal)) {
                list->accept();
            }
        });
        QStringList panes;
        command.Run(nullptr, [&](const QString& text) { panes << text; });
        QVERIFY(panes.isEmpty());
        // The first worker is still inside its probe; it ends before the
        // ports are listed again.
        std::thread release([&] {
            std::this_thread::sleep_for(100ms);
            ports.Release();
        });
        command.Run(nullptr, [&](const QString& text) { panes << text; });
        // Joined before the checks: a failing QCOMPARE returns from the test at once, and
        // destroying a thread that is still joinable ends the whole program.
        release.join();
        QCOMPARE(panes, QStringList({"ttyUSB0"}));
        // One exchange is the held probe of the cancelled run, the other the probe of the second
        // run.
        QCOMPARE(ports.exchanges().size(), std::size_t(2));
        QCOMPARE(ports.listings(), 4);
    }
};

TWGEN_UI_TEST_MAIN(FindControllerCommandTest)
#include "FindControllerCommandTest.moc"
