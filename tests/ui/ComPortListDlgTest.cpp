// SPDX-License-Identifier: GPL-3.0-or-later
#include <QAccessible>
#include <QListWidget>
#include <QPlainTextEdit>
#include <QPushButton>
#include <QSignalSpy>

#include "UiTestMain.h"
#include "serial/ui/ComPortListDlg.h"
#include "support/ComPortEntries.h"

namespace {

// Takes the rows from top to bottom as the list shows them, so comparing the result checks their
// order as well as their texts. A list without items gives an empty result.
QStringList Rows(const QListWidget& list) {
    QStringList rows;
    for (int row = 0; row < list.count(); ++row) {
        rows << list.item(row)->text();
    }
    return rows;
}

}  // namespace

// The port list: sorted rows, the reason of the selected one, two closing buttons.
class ComPortListDlgTest : public QObject {
    Q_OBJECT

private Q_SLOTS:
    void listsThePortsSortedWithTheReasonOfTheSelectedOne() {
        // The entries go in unsorted, so the expected order below can come only from the dialog.
        ComPortListDlg dialog(
            {TestedEntry("ttyUSB0", true, false),
             TestedEntry("ttyS2", false, false, "No answer at 115200 or 57600 baud"),
             TestedEntry("ttyS10", true, true)});
        QCOMPARE(dialog.windowTitle(), QString("Serial Port List"));
        auto* list = dialog.findChild<QListWidget*>("1020");
        QVERIFY(list);
        // The order is by characters, not by number: ttyS10 stands before ttyS2 because '1' sorts
        // before '2'.
        QCOMPARE(Rows(*list), QStringList({"ttyS10 - Tidewarden Controller", "ttyS2 - None",
                                           "ttyUSB0 - Tidewarden Controller (Legacy)"}));
        auto* reason = dialog.findChild<QPlainTextEdit*>("reason");
        QVERIFY(reason->isReadOnly());
        // Nothing has been selected yet, so no reason is shown although one entry has one.
        QCOMPARE(reason->toPlainText(), QString());
        // Row numbers count the sorted rows: 1 is ttyS2, the entry with a reason. Moving on to row
        // 2, which has none, must empty the field again.
        list->setCurrentRow(1);
        QCOMPARE(reason->toPlainText(), QString("No answer at 115200 or 57600 baud"));
        list->setCurrentRow(2);
        QCOMPARE(reason->toPlainText(), QString());
    }

    void screenReadersNameTheListAndTheReasonByTheirLabels() {
        ComPortListDlg dialog({TestedEntry("ttyUSB0", true, true)});
        const auto name = [&](const char* id) {
            QWidget* widget = dialog.findChild<QWidget*>(id);
            return QAccessible::queryAccessibleInterface(widget)->text(QAccessible::Name);
        };
        QCOMPARE(name("1020"), QString("List of the available serial ports:"));
        QCOMPARE(name("reason"), QString("Why no controller answered:"));
    }

    void noEntriesShowTheNoPortsRow() {
        ComPortListDlg dialog({});
        // The notice is an ordinary item, so the list has one row, not zero, when there are no
        // ports.
        QCOMPARE(Rows(*dialog.findChild<QListWidget*>("1020")), QStringList({"No Serial Ports"}));
    }

    void okAndCancelOnlyClose_data() {
        QTest::addColumn<QString>("act");
        QTest::addColumn<int>("result");
        // act is either the object name of the button to click, "1" or "2", or a word for a key to
        // press.
        QTest::newRow("OK") << "1" << int(QDialog::Accepted);
        QTest::newRow("Cancel") << "2" << int(QDialog::Rejected);
        QTest::newRow("Enter") << "enter" << int(QDialog::Accepted);
        QTest::newRow("Escape") << "escape" << int(QDialog::Rejected);
    }
    void okAndCancelOnlyClose() {
        QFETCH(QString, act);
        QFETCH(int, result);
        ComPortListDlg dialog({TestedEntry("ttyUSB0", true, true)});
        QSignalSpy finished(&dialog, &QDialog::finished);
        dialog.show();
        QVERIFY(QTest::qWaitForWindowExposed(&dialog));
        auto* ok = dialog.findChild<QPushButton*>("1");
        auto* cancel = dialog.findChild<QPushButton*>("2");
        // With autoDefault on, a focused button would take Enter for itself. With it off on both,
        // Enter means OK wherever the focus is.
        QVERIFY(ok->isDefault() && !ok->autoDefault());
        QVERIFY(!cancel->isDefault() && !cancel->autoDefault());
        if (act == "enter") {
            // Sent to the list and not to the dialog, which shows that the list lets Return
            // through to the default button.
            QTest::keyClick(dialog.findChild<QListWidget*>("1020"), Qt::Key_Return);
        } else if (act == "escape") {
            QTest::keyClick(&dialog, Qt::Key_Escape);
        } else {
            QTest::mouseClick(dialog.findChild<QPushButton*>(act), Qt::LeftButton);
        }
        // The signal must come exactly once; its single argument is the dialog's result code.
        QCOMPARE(finished.count(), 1);
        QCOMPARE(finished.at(0).at(0).toInt(), result);
    }
};

TWGEN_UI_TEST_MAIN(ComPortListDlgTest)
#include "ComPortListDlgTest.moc"
