// SPDX-License-Identifier: GPL-3.0-or-later
#include <QCheckBox>
#include <QComboBox>
#include <QDialog>
#include <QRadioButton>

#include "FeatureTicks.h"
#include "MainWindowControls.h"
#include "UiTestMain.h"
#include "WindowServices.h"
#include "resources/CommandIds.h"
#include "resources/ControllerPageIds.h"
#include "resources/CustomMenuPageIds.h"
#include "resources/RelayPageIds.h"

namespace {

Qt::CheckState Ticked(TWGenDlg& window, Feature feature) {
    QTreeWidgetItem* item = FeatureItem(&window, feature);
    // A missing item reads as partly checked, which matches neither state the tests compare with,
    // so the comparison fails instead of a null item being used.
    return item ? item->checkState(0) : Qt::PartiallyChecked;
}

// The title of the dialog the command opened; the dialog is then cancelled.
QString DialogOf(const std::function<void()>& open) {
    QString title;
    // Set up before open(), because open() blocks in the dialog's own event loop until the dialog
    // is rejected. The title is captured by reference, which holds because this function is still
    // waiting in open(). If no dialog comes up, the title stays empty.
    WhenModal([&title](QWidget* modal) {
        title = modal->windowTitle();
        if (auto* dialog = qobject_cast<QDialog*>(modal)) {
            dialog->reject();
        }
    });
    open();
    return title;
}

}  // namespace

// The window hands its commands, resets and tab changes to the pages.
class PagesWiringTest : public QObject {
    Q_OBJECT

private Q_SLOTS:
    void pagesFollowEachOtherAcrossTabChanges() {
        WindowServices s;
        ProgramState program = s.Start(Quiet());
        TWGenDlg window(s.services, program);
        // In these tests tab 1 is Controller, 2 Features, 3 the relay page and 4 Custom Menu.
        // Opening Custom Menu first means that the page already exists when Features changes.
        ShowTab(window, 4);
        auto* enable = Control<QCheckBox>(&window, CustomMenuPageIds::kEnable);
        QVERIFY(!enable->isChecked());

        ShowTab(window, 2);
        QVERIFY(TickFeature(&window, Feature::CUSTOM_MENU, true));
        QVERIFY(TickFeature(&window, Feature::SIMPLE_MENU, false));
        ShowTab(window, 4);
        QVERIFY2(enable->isChecked(), "leaving Features refreshes the Custom Menu page");

        // The other direction: switching the custom menu off on its own page has to untick it on
        // Features and tick the simple menu in its place.
        enable->click();
        ShowTab(window, 2);
        QCOMPARE(Ticked(window, Feature::CUSTOM_MENU), Qt::Unchecked);
        QCOMPARE(Ticked(window, Feature::SIMPLE_MENU), Qt::Checked);
    }

    void resetCommandsReachTheRelayAndControllerPages() {
        WindowServices s;
        ProgramState program = s.Start(Quiet());
        TWGenDlg window(s.services, program);
        ShowTab(window, 3);
        // Changes the first box away from its default, so the reset has something to undo.
        Control<QCheckBox>(&window, RelayPageIds::kFeedingModeRow)->setChecked(true);
        Command(window, CommandId::kResetFeedingMode)->trigger();
        // 0xB0 is 1011 0000 in binary. Bit 0 is clear and bit 7 is set, so the first box of the
        // row ends up unticked and the eighth, at offset 7, ticked.
        QCOMPARE(window.program().relay.feedingMask, std::uint8_t{0xB0});
        QVERIFY(!Control<QCheckBox>(&window, RelayPageIds::kFeedingModeRow)->isChecked());
        QVERIFY(Control<QCheckBox>(&window, RelayPageIds::kFeedingModeRow + 7)->isChecked());

        ShowTab(window, 1);
        Control<QRadioButton>(&window, ControllerPageIds::kCelsiusRadio)->click();
        QCOMPARE(window.program().options.temperatureUnit, TemperatureUnit::Celsius);
        // Resetting the feeding mode must leave the temperature unit alone; only the temperature
        // command brings back Fahrenheit.
        Command(window, CommandId::kResetFeedingMode)->trigger();
        QCOMPARE(window.program().options.temperatureUnit, TemperatureUnit::Celsius);
        Command(window, CommandId::kResetTemperature)->trigger();
        QCOMPARE(window.program().options.temperatureUnit, TemperatureUnit::Fahrenheit);
        QVERIFY(Control<QRadioButton>(&window, ControllerPageIds::kFahrenheitRadio)->isChecked());
    }

    void controllerMenuOpensItsDialogs_data() {
        QTest::addColumn<int>("command");
        QTest::addColumn<QString>("title");
        QTest::newRow("Portal") << CommandId::kPortal << "Portal Configuration";
        QTest::newRow("Wifi") << CommandId::kWifiPassword << "Password Protect Controller";
        QTest::newRow("Internal Memory") << CommandId::kInternalMemory << "Internal Memory Values";
    }
    void controllerMenuOpensItsDialogs() {
        QFETCH(int, command);
        QFETCH(QString, title);
        WindowServices s;
        ProgramState program = s.Start(Quiet());
        TWGenDlg window(s.services, program);
        // The command is triggered inside DialogOf, since the call does not return before the
        // dialog is closed.
        QCOMPARE(DialogOf([&] { Command(window, command)->trigger(); }), title);
    }

    void portalCommandRefreshesTheControllerPage() {
        WindowServices s;
        ProgramState program = s.Start(Quiet());
        TWGenDlg window(s.services, program);
        ShowTab(window, 1);
        auto* portal = Control<QComboBox>(&window, ControllerPageIds::kPortalList);
        // Picking the second entry turns the portal option on, so the later change back to off can
        // be seen.
        portal->setCurrentIndex(1);
        QVERIFY(window.program().options.portal);
        // The dialog is cancelled, so no user name gets stored. The portal option must then go
        // off, and the list must follow it back to its first entry.
        const QString title = DialogOf([&] {
            Control<QPushButton>(&window, ControllerPageIds::kConfigurePortalButton)->click();
        });
        QCOMPARE(title, QStringLiteral("Portal Configuration"));
        QVERIFY2(!window.program().options.portal, "no portal user name is stored");
        QCOMPARE(portal->currentIndex(), 0);
    }

    void leavingControllerShowsItsWifiChoiceOnTheFeaturesPage() {
        WindowServices s;
        ProgramState program = s.Start(Quiet());
        TWGenDlg window(s.services, program);
        ShowTab(window, 1);
        // The first entry means no wifi and the second wifi, as the checks on both pages show. The
        // choice crosses to Features on leaving Controller, and the tick crosses back the same
        // way.
        Control<QComboBox>(&window, ControllerPageIds::kWifiList)->setCurrentIndex(0);
        ShowTab(window, 2);
        QCOMPARE(Ticked(window, Feature::wifi), Qt::Unchecked);
        QVERIFY(TickFeature(&window, Feature::wifi, true));
        ShowTab(window, 1);
        QCOMPARE(Control<QComboBox>(&window, ControllerPageIds::kWifiList)->currentIndex(), 1);
    }

    void resetCommandsReachTheFeaturesPage() {
        WindowServices s;
        // Stored before Start() so that the saved choice differs from the default: the first reset
        // below gives the default, ticked, and the second the saved value, unticked.
        s.store.WriteInt("Features", "wifi", 0);
        ProgramState program = s.Start(Quiet());
        TWGenDlg window(s.services, program);
        ShowTab(window, 2);
        // Unticked by hand first, so a ticked box afterwards can only come from the reset.
        QVERIFY(TickFeature(&window, Feature::wifi, false));
        Command(window, CommandId::kResetAll)->trigger();
        QCOMPARE(Ticked(window, Feature::wifi), Qt::Checked);
        Command(window, CommandId::kResetSaved)->trigger();
        QCOMPARE(Ticked(window, Feature::wifi), Qt::Unchecked);
    }

    // Whichever page comes up first: the saved ports, but the default masks.
    void startUpTakesTheSavedPortsButTheDefaultMasks() {
        WindowServices s;
        RelayConfig saved;
        saved.SetDevice(2, RelayDevice::DelayOn);
        // 0x03 has bits 0 and 1 set. If the saved mask were used, the second box of the feeding
        // row would be ticked, which the last check rules out.
        saved.feedingMask = 0x03;
        QVERIFY(saved.Save(s.store));
        ProgramState program = s.Start(Quiet());
        TWGenDlg window(s.services, program);
        QCOMPARE(window.program().relay.device(2), RelayDevice::DelayOn);
        QCOMPARE(window.program().relay.feedingMask, RelayConfig::DefaultMask(RelayMode::Feeding));
        ShowTab(window, 3);
        QVERIFY(!Control<QCheckBox>(&window, RelayPageIds::kFeedingModeRow + 1)->isChecked());
    }

    void startUpShowsTheHeaderOnEveryPage() {
        WindowServices s;
        // Written before Start(), as the pages take their first state from it. Wifi is not named
        // in it, so its box is unticked and the wifi list shows the first entry, while
        // DateTimeSetup is ticked.
        WriteFile(s.headerPath(), "#define CUSTOM_MENU\r\n#define DateTimeSetup\r\n");
        ProgramState program = s.Start(Quiet());
        TWGenDlg window(s.services, program);
        ShowTab(window, 4);
        QVERIFY(Control<QCheckBox>(&window, CustomMenuPageIds::kEnable)->isChecked());
        ShowTab(window, 1);
        QCOMPARE(Control<QComboBox>(&window, ControllerPageIds::kWifiList)->currentIndex(), 0);
        ShowTab(window, 2);
        QCOMPARE(Ticked(window, Feature::wifi), Qt::Unchecked);
        QCOMPARE(Ticked(window, Feature::DateTimeSetup), Qt::Checked);
    }

    void settingsOkShowsTheHeaderAgain() {
        WindowServices s;
        ProgramState program = s.Start(Quiet());
        TWGenDlg window(s.services, program);
        // The Custom Menu page is made before the Settings dialog's OK.
        ShowTab(window, 4);
        ShowTab(window, 2);
        // A tick that is never written to the header; reading the header again has to drop it.
        QVERIFY(TickFeature(&window, Feature::WDT, true));
        // Changed on disk after the window is up, so only a fresh reading can bring in
        // CUSTOM_MENU.
        WriteFile(s.headerPath(), "#define CUSTOM_MENU\r\n");
        // Registered before the command is triggered, because the Settings dialog blocks until its
        // button is clicked.
        WhenModal([](QWidget* dialog) { Control<QPushButton>(dialog, 1)->click(); });
        Command(window, CommandId::kSettings)->trigger();
        QCOMPARE(Ticked(window, Feature::WDT), Qt::Unchecked);
        // Looked at without going back to tab 4, so a tab change cannot be what refreshed the box.
        QVERIFY(Control<QCheckBox>(&window, CustomMenuPageIds::kEnable)->isChecked());
    }
};

TWGEN_UI_TEST_MAIN(PagesWiringTest)
#include "PagesWiringTest.moc"
