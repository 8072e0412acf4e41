// SPDX-License-Identifier: GPL-3.0-or-later
#include <QDialog>
#include <functional>
#include <memory>

#include "UiTestMain.h"
#include "WindowServices.h"
#include "credentials/ui/CPortalDlg.h"
#include "credentials/ui/WifiPasswordDlg.h"
#include "serial/ui/TestComPortsDlg.h"
#include "support/ComPortEntries.h"
#include "window/AboutDlg.h"
#include "window/SettingsDlg.h"

namespace {

using DialogMaker = std::function<std::unique_ptr<QDialog>(WindowServices&, ComPortWorker&)>;

}  // namespace

// Lets QTest carry a DialogMaker as a column value and QFETCH read it back. The macro specialises
// a Qt template, so it has to stand at global scope, outside the unnamed namespace.
Q_DECLARE_METATYPE(DialogMaker)

// The dialogs laid out once for all keep their size and offer no maximise
// (or minimise) button, only the close box.
class FixedSizeDialogsTest : public QObject {
    Q_OBJECT

private Q_SLOTS:
    // The rows hold makers instead of dialogs, because the services and the worker a dialog needs
    // exist only once the test function runs. Each lambda is wrapped in DialogMaker so that its
    // type matches the column's.
    void offerNoMaximiseButton_data() {
        QTest::addColumn<DialogMaker>("make");
        QTest::newRow("About") << DialogMaker(
            [](WindowServices&, ComPortWorker&) { return std::unique_ptr<QDialog>(new AboutDlg); });
        QTest::newRow("Settings") << DialogMaker([](WindowServices& s, ComPortWorker&) {
            return std::unique_ptr<QDialog>(new SettingsDlg({}, "", s.store, s.prompter));
        });
        QTest::newRow("Wifi password") << DialogMaker([](WindowServices& s, ComPortWorker&) {
            return std::unique_ptr<QDialog>(new WifiPasswordDlg(s.services));
        });
        QTest::newRow("Portal") << DialogMaker([](WindowServices& s, ComPortWorker&) {
            return std::unique_ptr<QDialog>(new CPortalDlg(s.services));
        });
        QTest::newRow("Testing serial ports")
            << DialogMaker([](WindowServices& s, ComPortWorker& worker) {
                   return std::unique_ptr<QDialog>(
                       new TestComPortsDlg(worker, s.serial, UntestedEntries({})));
               });
    }
    void offerNoMaximiseButton() {
        QFETCH(DialogMaker, make);
        WindowServices s;
        ComPortWorker worker;
        // Declared after the services and the worker, so it is destroyed first and never outlives
        // what it was built on.
        const std::unique_ptr<QDialog> dialog = make(s, worker);
        const Qt::WindowFlags flags = dialog->windowFlags();
        QCOMPARE(dialog->windowType(), Qt::Dialog);
        // This hint turns off the default title bar hints, so the title and the close box have to
        // be asked for by name, as the next two checks expect.
        QVERIFY(flags & Qt::CustomizeWindowHint);
        QVERIFY(flags & Qt::WindowTitleHint);
        QVERIFY(flags & Qt::WindowCloseButtonHint);
        QVERIFY(!(flags & Qt::WindowMaximizeButtonHint));
        QVERIFY(!(flags & Qt::WindowMinimizeButtonHint));
        // The dialog is never shown, so its size is settled here before it is measured. Equal
        // minimum and maximum sizes mean that the user cannot resize it.
        dialog->adjustSize();
        QCOMPARE(dialog->minimumSize(), dialog->maximumSize());
    }
};

TWGEN_UI_TEST_MAIN(FixedSizeDialogsTest)
#include "FixedSizeDialogsTest.moc"
