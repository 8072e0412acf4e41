// SPDX-License-Identifier: GPL-3.0-or-later
#include <QAccessible>
#include <QCheckBox>
#include <QLineEdit>
#include <QPushButton>
#include <memory>

#include "UiActions.h"
#include "UiTestMain.h"
#include "sketch/RelayConfig.h"
#include "sketch/ui/TWRelayPage.h"
#include "support/TestServices.h"
#include "widgets/NumberEdit.h"

namespace {

using D = RelayDevice;

// Entry port - 1 is the device on that port when nothing has been saved, so port 1 has DualATO and
// port 7 has Heater. The placement tests start from these ports too: Wavemaker1 on port 5 is what
// first bars DosingPump1.
constexpr std::array<RelayDevice, 8> kDefaultPorts{
    D::DualATO,    D::StandardLights, D::MetalHalides, D::FanChiller,
    D::Wavemaker1, D::Wavemaker2,     D::Heater,       D::AlwaysOn};

}  // namespace

// The Main Relay page through its widgets: ports, device boxes with their
// placement rules, the delay edit and the mode rows.
class TWRelayPageTest : public QObject {
    Q_OBJECT

    std::unique_ptr<TestServices> env;
    // The page is built on a reference to this object, so a test can change the config directly
    // and then look at the page, or the other way round. It has to outlive the page.
    std::unique_ptr<RelayConfig> config;
    std::unique_ptr<TWRelayPage> page;

    // The page as the window makes it: on the saved ports with the default
    // masks, as the window's start leaves them.
    void Open() {
        // ResetMasks comes after Load so that the default masks win over the saved ones. A test
        // that wants something in the store, or a value already in the config, has to put it there
        // before calling Open.
        config->Load(env->store);
        config->ResetMasks();
        page = std::make_unique<TWRelayPage>(*config, env->services);
        page->show();
        QVERIFY(QTest::qWaitForWindowExposed(page.get()));
    }

    template <typename T = QWidget>
    T* Control(int id) const {
        // Controls are found by object name, which is their id in decimal, and by type. A missing
        // one ends the whole run through qFatal, so callers use the result without a null check.
        T* control = page->findChild<T*>(QString::number(id));
        if (!control) {
            qFatal("no control %d", id);
        }
        return control;
    }
    // The device's code is also the id of its box; the boxes take up 334 to 347.
    QCheckBox* DeviceBox(RelayDevice device) const { return Control<QCheckBox>(ToCode(device)); }
    NumberEdit* DelayEdit() const { return Control<NumberEdit>(359); }
    // The first id of a row belongs to port 1 and the ids rise with the port, so ModeBox(310, 4)
    // is control 313. The rows start at 300 for feeding, 310 for water change, 318 for overheat
    // and 326 for lights on.
    QCheckBox* ModeBox(int firstId, int port) const {
        return Control<QCheckBox>(firstId + port - 1);
    }

    // The port buttons are 348 to 355, so port 1 is control 348.
    void PressPort(int port) { ClickButton(Control<QPushButton>(347 + port)); }
    void PressDevice(RelayDevice device) { ClickButton(DeviceBox(device)); }

    // The devices whose boxes are ticked.
    std::vector<int> Ticked() const {
        // Codes come out in ascending order. Tests compare the whole list with a single code,
        // which also proves that no other device box is ticked.
        std::vector<int> ticked;
        for (int code = 334; code <= 347; ++code) {
            if (Control<QCheckBox>(code)->isChecked()) {
                ticked.push_back(code);
            }
        }
        return ticked;
    }

    // The ports ticked in a mode row, from the boxes.
    int RowMask(int firstId) const {
        // Port n is bit n - 1, the same layout as the masks in the config: 0xB0 means ports 5, 6
        // and 8, and 0x04 means port 3 alone.
        int mask = 0;
        for (int port = 1; port <= 8; ++port) {
            mask |= ModeBox(firstId, port)->isChecked() ? 1 << (port - 1) : 0;
        }
        return mask;
    }

    // Availability depends on the port on display, so each port is pressed in turn. This leaves
    // port 8 selected, and a test that goes on must press the port it needs.
    bool EnabledOnEveryPort(RelayDevice device) {
        bool enabled = true;
        for (int port = 1; port <= 8; ++port) {
            PressPort(port);
            enabled = enabled && DeviceBox(device)->isEnabled();
        }
        return enabled;
    }
    // Not the opposite of EnabledOnEveryPort: a device that is available on some ports only makes
    // both return false.
    bool DisabledOnEveryPort(RelayDevice device) {
        bool disabled = true;
        for (int port = 1; port <= 8; ++port) {
            PressPort(port);
            disabled = disabled && !DeviceBox(device)->isEnabled();
        }
        return disabled;
    }

private Q_SLOTS:
    // Qt Test calls this before each test function and each data row, so no store, config or
    // prompt record carries over.
    void init() {
        env = std::make_unique<TestServices>();
        config = std::make_unique<RelayConfig>();
    }
    // The page goes first because it refers to the config and the services.
    void cleanup() {
        page.reset();
        config.reset();
        env.reset();
    }

    void firstStartShowsTheDefaults() {
        Open();
        for (int port = 1; port <= 8; ++port) {
            PressPort(port);
            QCOMPARE(page->currentPort(), port);
            QVERIFY(Control<QPushButton>(347 + port)->isChecked());
            // One code in the list shows both that the right device is ticked and that the box of
            // the previous port was cleared.
            QCOMPARE(Ticked(), std::vector<int>{ToCode(kDefaultPorts[port - 1])});
            QCOMPARE(DelayEdit()->text(), QStringLiteral("5"));
        }
        QCOMPARE(RowMask(300), 0xB0);
        QCOMPARE(RowMask(310), 0xB0);
        QCOMPARE(RowMask(318), 0x04);
        QCOMPARE(RowMask(326), 0x06);
        // Looking through the ports must not save anything.
        QVERIFY(!env->store.written());
    }

    void modeRowsRunFromPort8OnTheLeft() {
        Open();
        // Each box is compared with that of the next higher port, which must lie further left.
        // Positions are mapped to the page so that nested layouts don't matter.
        for (const int firstId : {300, 310, 318, 326}) {
            for (int port = 1; port < 8; ++port) {
                QVERIFY(ModeBox(firstId, port + 1)->mapTo(page.get(), QPoint()).x() <
                        ModeBox(firstId, port)->mapTo(page.get(), QPoint()).x());
            }
        }
    }

    void savedMasksComeBackThroughSavedValuesOnly() {
        RelayConfig saved;
        saved.feedingMask = 0x03;
        saved.lightsOnMask = 0x80;
        saved.SetDevice(2, D::DelayOn);
        saved.SetDelay(2, 12);
        // Four values that differ from the defaults go to the store through a separate config, so
        // the page's own config can get them only by loading.
        QVERIFY(saved.Save(env->store));
        Open();
        // The saved masks 0x03 and 0x80 are in the store, yet the defaults are in force. The
        // device and delay of port 2 were loaded all the same.
        QCOMPARE(RowMask(300), 0xB0);
        QCOMPARE(RowMask(326), 0x06);
        PressPort(2);
        QCOMPARE(Ticked(), std::vector<int>{346});
        QCOMPARE(DelayEdit()->text(), QStringLiteral("12"));

        // This command brings in the saved masks as well, and moves the display from port 2 back
        // to port 1.
        page->ShowSavedValues();
        QCOMPARE(page->currentPort(), 1);
        QVERIFY(Control<QPushButton>(348)->isChecked());
        QCOMPARE(RowMask(300), 0x03);
        QCOMPARE(RowMask(326), 0x80);
        QCOMPARE(config->feedingMask, 0x03);
    }

    void wavemakerOffPorts5And6IsRefused() {
        Open();
        // Port 5 has to give up Wavemaker1 first. While a port holds it, its box is disabled on
        // the others and the click on port 3 would never reach the placement rule.
        PressPort(5);
        PressDevice(D::Heater);
        PressPort(3);
        // A delay other than the default 5 shows that a refused choice leaves the delay alone,
        // where an accepted one would reset it. The config was changed directly, so the page needs
        // Redraw to show it.
        config->SetDelay(3, 40);
        page->Redraw();
        QVERIFY(DeviceBox(D::Wavemaker1)->isEnabled());
        PressDevice(D::Wavemaker1);
        QCOMPARE(env->prompter.shown().size(), size_t(1));
        QCOMPARE(env->prompter.shown()[0].text,
                 std::string("Wavemakers are designed to be on Ports 5 or 6"));
        QCOMPARE(env->prompter.shown()[0].icon, MessageIcon::Warning);
        QCOMPARE(config->device(3), D::MetalHalides);
        QCOMPARE(config->delay(3), 40);
        QCOMPARE(Ticked(), std::vector<int>{ToCode(D::MetalHalides)});
        QCOMPARE(DelayEdit()->text(), QStringLiteral("40"));

        // On port 6 the same choice is accepted; the count of messages stays at the one from port
        // 3.
        PressPort(6);
        PressDevice(D::Wavemaker1);
        QCOMPARE(env->prompter.shown().size(), size_t(1));
        QCOMPARE(config->device(6), D::Wavemaker1);
    }

    void wavemakerAndItsDosingPumpExcludeEachOther() {
        Open();
        // Wavemaker1 is on port 5 by default, which bars its dosing pump everywhere, port 5
        // included. The wavemaker itself stays available only on the port that holds it.
        QVERIFY(DisabledOnEveryPort(D::DosingPump1));
        for (int port = 1; port <= 8; ++port) {
            PressPort(port);
            QCOMPARE(DeviceBox(D::Wavemaker1)->isEnabled(), port == 5);
        }
        PressPort(5);
        PressDevice(D::Heater);
        QCOMPARE(config->device(5), D::Heater);
        // With neither device in use, both are on offer on all ports.
        QVERIFY(EnabledOnEveryPort(D::DosingPump1));
        QVERIFY(EnabledOnEveryPort(D::Wavemaker1));

        PressPort(2);
        PressDevice(D::DosingPump1);
        QVERIFY(DisabledOnEveryPort(D::Wavemaker1));
        // The check before this ended on port 8, so port 2 is pressed again. The pump is enabled
        // there, where it is in use, and disabled on port 4.
        PressPort(2);
        QVERIFY(DeviceBox(D::DosingPump1)->isEnabled());
        PressPort(4);
        QVERIFY(!DeviceBox(D::DosingPump1)->isEnabled());
    }

    void singleAtoExcludesDualAto() {
        Open();
        PressPort(1);
        // DualATO bars the single ATO even on its own port. Another device has to replace it
        // first, as Heater does below; the press on the disabled box changes nothing.
        QVERIFY(!DeviceBox(D::SingleATOLow)->isEnabled());
        PressDevice(D::SingleATOLow);
        QCOMPARE(config->device(1), D::DualATO);
        PressDevice(D::Heater);
        PressDevice(D::SingleATOLow);
        QCOMPARE(config->device(1), D::SingleATOLow);
        QVERIFY(DisabledOnEveryPort(D::DualATO));
        // The two single ATO devices don't exclude each other. Low is taken by port 1, so the
        // other ports offer High only.
        for (int port = 2; port <= 8; ++port) {
            PressPort(port);
            QVERIFY(DeviceBox(D::SingleATOHigh)->isEnabled());
            QVERIFY(!DeviceBox(D::SingleATOLow)->isEnabled());
        }
        PressPort(7);
        PressDevice(D::SingleATOHigh);
        PressPort(1);
        QVERIFY(DeviceBox(D::SingleATOLow)->isEnabled());
        QVERIFY(!DeviceBox(D::SingleATOHigh)->isEnabled());
        QVERIFY(!DeviceBox(D::DualATO)->isEnabled());
    }

    void savedValuesAvailabilityFollowsTheReloadedDevices() {
        // The defaults are saved explicitly so that ShowSavedValues has ports to go back to after
        // the changes below.
        QVERIFY(RelayConfig{}.Save(env->store));
        Open();
        PressPort(5);
        PressDevice(D::Heater);
        PressPort(2);
        PressDevice(D::DosingPump1);
        QCOMPARE(config->device(2), D::DosingPump1);

        page->ShowSavedValues();
        QCOMPARE(config->device(2), D::StandardLights);
        QCOMPARE(config->device(5), D::Wavemaker1);
        // Before the reload the pump was in use and the wavemaker barred. Both now have to be
        // worked out again from the reloaded ports, not kept from the last press.
        QVERIFY(DisabledOnEveryPort(D::DosingPump1));
        for (int port = 1; port <= 8; ++port) {
            PressPort(port);
            QCOMPARE(DeviceBox(D::Wavemaker1)->isEnabled(), port == 5);
        }
    }

    void anyDeviceChoiceResetsTheDelay_data() {
        QTest::addColumn<int>("device");
        QTest::newRow("Delay ON (m)") << ToCode(D::DelayOn);
        QTest::newRow("Not Used") << ToCode(D::NotUsed);
        // FanChiller is the default on port 4, so this row presses a box that is already ticked.
        // The box must stay ticked and the delay must still be reset.
        QTest::newRow("the device already there") << ToCode(D::FanChiller);
    }
    void anyDeviceChoiceResetsTheDelay() {
        QFETCH(int, device);
        Open();
        PressPort(4);
        DelayEdit()->setFocus();
        DelayEdit()->setText({});
        QTest::keyClicks(DelayEdit(), "30");
        // Makes sure 30 has reached the config, otherwise the reset to 5 below would prove
        // nothing.
        QCOMPARE(config->delay(4), 30);
        PressDevice(static_cast<RelayDevice>(device));
        QCOMPARE(config->device(4), static_cast<RelayDevice>(device));
        QCOMPARE(Ticked(), std::vector<int>{device});
        QCOMPARE(config->delay(4), 5);
        QCOMPARE(DelayEdit()->text(), QStringLiteral("5"));
    }

    void delayEditStoresWhatItHolds_data() {
        // What is stored and what is shown are separate columns because the edit keeps the text as
        // typed: 007 is stored as 7 but stays 007 on display, and an empty field is stored as 0.
        QTest::addColumn<QString>("typed");
        QTest::addColumn<int>("stored");
        QTest::addColumn<QString>("shown");
        QTest::newRow("in range") << "42" << 42 << "42";
        // 255 is where stepping stops, but typing is not held to it.
        QTest::newRow("above the up-down's range") << "300" << 300 << "300";
        QTest::newRow("emptied") << "" << 0 << "";
        QTest::newRow("leading zeros") << "007" << 7 << "007";
        QTest::newRow("letters refused") << "1x2" << 12 << "12";
    }
    void delayEditStoresWhatItHolds() {
        QFETCH(QString, typed);
        QFETCH(int, stored);
        QFETCH(QString, shown);
        Open();
        PressPort(6);
        // The keys go to the line edit inside the control, as they would for a user. Backspace on
        // the selected text empties it, which is all the emptied row needs.
        QLineEdit* line = DelayEdit()->findChild<QLineEdit*>();
        line->selectAll();
        QTest::keyClick(line, Qt::Key_Backspace);
        QTest::keyClicks(line, typed);
        QCOMPARE(config->delay(6), stored);
        QCOMPARE(DelayEdit()->text(), shown);
        QCOMPARE(config->delay(5), 5);

        // Leaving the port and coming back redraws the edit from the stored number, so 007 turns
        // into 7 and an empty field into 0.
        PressPort(5);
        PressPort(6);
        QCOMPARE(DelayEdit()->text(), QString::number(stored));
    }

    void delayUpDownStepsThroughItsRange() {
        Open();
        PressPort(8);
        // The arrow keys step between 1 and 255: 5 goes to 6, while Up at 255 and Down at 1 change
        // nothing.
        QTest::keyClick(DelayEdit(), Qt::Key_Up);
        QCOMPARE(config->delay(8), 6);
        DelayEdit()->setText(QStringLiteral("255"));
        QTest::keyClick(DelayEdit(), Qt::Key_Up);
        QCOMPARE(config->delay(8), 255);
        DelayEdit()->setText(QStringLiteral("1"));
        QTest::keyClick(DelayEdit(), Qt::Key_Down);
        QCOMPARE(DelayEdit()->text(), QStringLiteral("1"));
        QCOMPARE(config->delay(8), 1);
    }

    void storedDelayOfZeroKeepsTheOneInMemory() {
        env->store.WriteInt("Main Relay", "Delay3", 0);
        env->store.WriteInt("Main Relay", "Delay4", 20);
        // Must come before Open, whose Load meets the stored 0 for port 3 and leaves this 42 in
        // place. The 20 stored for port 4 is taken as usual.
        config->SetDelay(3, 42);
        Open();
        PressPort(3);
        QCOMPARE(DelayEdit()->text(), QStringLiteral("42"));
        PressPort(4);
        QCOMPARE(DelayEdit()->text(), QStringLiteral("20"));
    }

    void modeBoxesReachTheMasksAtOnce() {
        Open();
        ClickButton(ModeBox(300, 1));
        ClickButton(ModeBox(300, 8));
        // 0xB0 with port 1 added and port 8 removed is 0x31. Below, port 3 was the only one in the
        // overheat mask, so the space key leaves 0, and port 7 adds 0x40 to 0x06.
        QCOMPARE(config->feedingMask, 0x31);
        QTest::keyClick(ModeBox(318, 3), Qt::Key_Space);
        QCOMPARE(config->overheatMask, 0x00);
        ClickButton(ModeBox(326, 7));
        QCOMPARE(config->lightsOnMask, 0x46);
        QCOMPARE(config->waterChangeMask, 0xB0);
    }

    void resetCommands() {
        Open();
        PressPort(7);
        PressDevice(D::NotUsed);
        // Port 1 is in none of the default masks, so each row now differs from its default by bit
        // 0. That shows which rows a command resets and which it leaves.
        ClickButton(ModeBox(300, 1));
        ClickButton(ModeBox(310, 1));
        ClickButton(ModeBox(318, 1));
        ClickButton(ModeBox(326, 1));

        page->ShowDefaultMask(RelayMode::Feeding);
        QCOMPARE(RowMask(300), 0xB0);
        QCOMPARE(config->feedingMask, 0xB0);
        // Only the feeding row was reset; water change still has the extra port 1, and port 7 is
        // still on display.
        QCOMPARE(RowMask(310), 0xB1);
        QCOMPARE(page->currentPort(), 7);
        page->ShowDefaultMask(RelayMode::WaterChange);
        QCOMPARE(RowMask(310), 0xB0);
        page->ShowDefaultMask(RelayMode::Overheat);
        QCOMPARE(RowMask(318), 0x04);
        QCOMPARE(RowMask(326), 0x07);

        // Resets devices and returns to port 1 but leaves the masks, so lights on still reads
        // 0x07.
        page->ShowDefaultPorts();
        QCOMPARE(config->device(7), D::Heater);
        QCOMPARE(page->currentPort(), 1);
        QCOMPARE(Ticked(), std::vector<int>{ToCode(D::DualATO)});
        QCOMPARE(config->lightsOnMask, 0x07);
        page->ShowDefaultMask(RelayMode::LightsOn);
        QCOMPARE(RowMask(326), 0x06);

        PressPort(3);
        PressDevice(D::NotUsed);
        ClickButton(ModeBox(300, 2));
        // Resets ports and masks together: device 3 and the feeding mask, now 0xB2, both go back.
        page->ShowDefaults();
        QCOMPARE(config->device(3), D::MetalHalides);
        QCOMPARE(config->feedingMask, 0xB0);
        QCOMPARE(RowMask(300), 0xB0);
        QCOMPARE(page->currentPort(), 1);
        QVERIFY(Control<QPushButton>(348)->isChecked());
        QVERIFY(env->prompter.shown().empty());
        QVERIFY(!env->store.written());
    }

    void arrowKeysMoveThroughThePorts() {
        Open();
        Control(348)->setFocus();
        // The focus moves along with the selected port, so the focused widget is asked for again
        // before each key.
        QTest::keyClick(QApplication::focusWidget(), Qt::Key_Down);
        QCOMPARE(page->currentPort(), 2);
        QTest::keyClick(QApplication::focusWidget(), Qt::Key_Down);
        QCOMPARE(page->currentPort(), 3);
        QCOMPARE(Ticked(), std::vector<int>{ToCode(D::MetalHalides)});
        QTest::keyClick(QApplication::focusWidget(), Qt::Key_Up);
        QCOMPARE(page->currentPort(), 2);
    }

    // Tab enters the ports at the one on display, as in a radio group.
    void keyboardReachesEveryControlInLayoutOrder() {
        Open();
        PressPort(3);
        Control(350)->setFocus();
        QStringList order;
        // One stop for the port buttons, 14 device boxes, the delay edit and four rows of eight
        // mode boxes.
        for (int i = 0; i < 1 + 14 + 1 + 32; ++i) {
            QWidget* focused = QApplication::focusWidget();
            // The focus may be on an unnamed inner widget, so the nearest named parent stands for
            // the control.
            while (focused && focused->objectName().isEmpty()) {
                focused = focused->parentWidget();
            }
            order << (focused ? focused->objectName() : QString());
            QTest::keyClick(QApplication::focusWidget(), Qt::Key_Tab);
        }
        QStringList expected{QStringLiteral("350")};
        for (int id = 334; id <= 347; ++id) {
            expected << QString::number(id);
            // The delay edit comes right after the box of DelayOn, whose code is 346.
            if (id == 346) {
                expected << QStringLiteral("359");
            }
        }
        for (const int firstId : {300, 310, 318, 326}) {
            for (int port = 8; port >= 1; --port) {
                expected << QString::number(firstId + port - 1);
            }
        }
        // Disabled boxes are skipped by Tab.
        QStringList reachable;
        for (const QString& id : expected) {
            if (Control(id.toInt())->isEnabled()) {
                reachable << id;
            }
        }
        // Disabled boxes take no stop, so the 48 key presses run on past the last control. Only
        // the part up to it is compared.
        QCOMPARE(order.mid(0, reachable.size()), reachable);
    }

    void everyControlHasAnAccessibleName() {
        Open();
        for (QWidget* control : page->findChildren<QWidget*>()) {
            bool isId = false;
            // Only widgets named by a number are the page's controls; inner parts of compound
            // widgets and labels without an id are passed over.
            control->objectName().toInt(&isId);
            if (!isId) {
                continue;
            }
            QAccessibleInterface* accessible = QAccessible::queryAccessibleInterface(control);
            QVERIFY2(accessible && !accessible->text(QAccessible::Name).isEmpty(),
                     qPrintable(control->objectName()));
        }
        // A tick box in a mode row has no text of its own to tell its place, so the name must give
        // both row and port. Control 313 is the example.
        QCOMPARE(QAccessible::queryAccessibleInterface(ModeBox(310, 4))->text(QAccessible::Name),
                 QStringLiteral("Water Change, port 4"));
    }
};

// The class with Q_OBJECT is defined in this source file, so the moc output has to be included
// here for its meta-object code to be built.
TWGEN_UI_TEST_MAIN(TWRelayPageTest)
#include "TWRelayPageTest.moc"
