// SPDX-License-Identifier: GPL-3.0-or-later
#include <QAccessible>
#include <QComboBox>
#include <QPushButton>
#include <QRadioButton>
#include <QSignalSpy>
#include <memory>

#include "UiActions.h"
#include "UiTestMain.h"
#include "features/FeatureSet.h"
#include "sketch/ControllerOptions.h"
#include "sketch/ui/TWControllerPage.h"
#include "support/TestServices.h"

// The Controller page through its widgets: the unit buttons, the three lists
// and their ties to the wifi and DisplayLEDPWM features.
class TWControllerPageTest : public QObject {
    Q_OBJECT

    std::unique_ptr<TestServices> t;
    // Both pointers lead into t->records. init sets them anew for each test, and they are valid
    // only until cleanup resets t.
    FeatureSet* features = nullptr;
    ControllerOptions* options = nullptr;
    std::unique_ptr<TWControllerPage> page;

    // Tests set the features they need before calling this, since the page takes its first state
    // from them. A failed QVERIFY here returns from Open only; the test is marked as failed but
    // its body goes on.
    void Open() {
        page = std::make_unique<TWControllerPage>(t->records, t->services);
        page->show();
        QVERIFY(QTest::qWaitForWindowExposed(page.get()));
    }

    // The object name is the control's number in decimal. An unknown number gives null, as it does
    // in Radio.
    QComboBox* List(int id) const { return page->findChild<QComboBox*>(QString::number(id)); }
    QRadioButton* Radio(int id) const {
        return page->findChild<QRadioButton*>(QString::number(id));
    }
    QComboBox* Wifi() const { return List(1032); }
    QComboBox* PwmSlope() const { return List(1036); }
    QComboBox* Portal() const { return List(1037); }

    // Picks No or Yes with the keyboard, as a user without a mouse does.
    static void Choose(QComboBox* list, bool yes) {
        list->setFocus();
        // One key press is enough because each list holds just No above Yes. Down from No reaches
        // Yes, Up from Yes reaches No, and a press towards the end already reached changes
        // nothing.
        QTest::keyClick(list, yes ? Qt::Key_Down : Qt::Key_Up);
    }

    // What the four controls show: unit, wifi, PWMSlope, portal.
    QString Shown() const {
        // With wifi on and the rest untouched this gives "F Yes No No". F only means that the
        // Celsius button is not checked, so tests that need the Fahrenheit button look at 1029
        // themselves.
        return QStringLiteral("%1 %2 %3 %4")
            .arg(Radio(1030)->isChecked() ? "C" : "F", Wifi()->currentText(),
                 PwmSlope()->currentText(), Portal()->currentText());
    }

private Q_SLOTS:
    void init() {
        t = std::make_unique<TestServices>();
        features = &t->records.features;
        options = &t->records.options;
    }
    // The page goes first because it was built on the records and services that t owns.
    void cleanup() {
        page.reset();
        t.reset();
    }

    void opensWithTheWifiFlagAndEverythingElseOff_data() {
        QTest::addColumn<bool>("wifi");
        QTest::addColumn<QString>("shown");
        QTest::newRow("wifi on") << true << "F Yes No No";
        QTest::newRow("wifi off") << false << "F No No No";
    }
    void opensWithTheWifiFlagAndEverythingElseOff() {
        QFETCH(bool, wifi);
        QFETCH(QString, shown);
        features->Set(Feature::wifi, wifi);
        // The feature is on in both rows, yet PWMSlope must show No: having the feature does not
        // choose the function.
        features->Set(Feature::DisplayLEDPWM, true);
        Open();
        QCOMPARE(Shown(), shown);
        QVERIFY(Radio(1029)->isChecked());
        for (QComboBox* list : {Wifi(), PwmSlope(), Portal()}) {
            QCOMPARE(list->count(), 2);
            QCOMPARE(list->itemText(0), QStringLiteral("No"));
            QCOMPARE(list->itemText(1), QStringLiteral("Yes"));
        }
        QCOMPARE(Radio(1029)->text(), QStringLiteral("° F"));
        QCOMPARE(Radio(1030)->text(), QStringLiteral("° C"));
    }

    void unitButtonsSetTheTemperatureUnit() {
        Open();
        ClickButton(Radio(1030));
        QCOMPARE(options->temperatureUnit, TemperatureUnit::Celsius);
        // An arrow key moves the choice within a radio group, so Left from 1030 lands on 1029 and
        // selects it.
        QTest::keyClick(Radio(1030), Qt::Key_Left);
        QCOMPARE(options->temperatureUnit, TemperatureUnit::Fahrenheit);
        QVERIFY(Radio(1029)->isChecked());
        ClickButton(Radio(1030));
        // Refresh must show the unit held in the options and not fall back to Fahrenheit.
        page->Refresh();
        QVERIFY(Radio(1030)->isChecked());
        QCOMPARE(options->temperatureUnit, TemperatureUnit::Celsius);
    }

    void portalYesTurnsWifiOn() {
        features->Set(Feature::wifi, false);
        Open();
        // Choosing the portal switches on the wifi feature it depends on, and the wifi list
        // follows at once.
        Choose(Portal(), true);
        QVERIFY(options->portal);
        QVERIFY(features->IsOn(Feature::wifi));
        QCOMPARE(Shown(), QStringLiteral("F Yes No Yes"));
    }

    void wifiNoKeepsThePortalUntilTheNextRefresh() {
        features->Set(Feature::wifi, true);
        Open();
        Choose(Portal(), true);
        // The page allows portal Yes with wifi No for the moment; only Refresh settles it, by
        // dropping the portal.
        Choose(Wifi(), false);
        QVERIFY(!features->IsOn(Feature::wifi));
        QVERIFY(options->portal);
        QCOMPARE(Shown(), QStringLiteral("F No No Yes"));
        page->Refresh();
        QVERIFY(!options->portal);
        QCOMPARE(Shown(), QStringLiteral("F No No No"));
    }

    void wifiTurnedOffElsewhereClearsThePortalAtRefresh() {
        features->Set(Feature::wifi, true);
        Open();
        Choose(Portal(), true);
        // Set directly on the feature set, as a change made outside this page, so the page learns
        // of it only through Refresh.
        features->Set(Feature::wifi, false);
        page->Refresh();
        QVERIFY(!options->portal);
        QCOMPARE(Shown(), QStringLiteral("F No No No"));
    }

    void pwmSlopeNeedsDisplayLedPwm() {
        features->Set(Feature::DisplayLEDPWM, false);
        Open();
        // The dependency works like that of the portal on wifi: Yes brings the feature along, and
        // losing the feature drops the choice at the next Refresh.
        Choose(PwmSlope(), true);
        QVERIFY(options->pwmSlope);
        QVERIFY(features->IsOn(Feature::DisplayLEDPWM));
        page->Refresh();
        QCOMPARE(PwmSlope()->currentText(), QStringLiteral("Yes"));

        features->Set(Feature::DisplayLEDPWM, false);
        page->Refresh();
        QVERIFY(!options->pwmSlope);
        QCOMPARE(PwmSlope()->currentText(), QStringLiteral("No"));

        features->Set(Feature::DisplayLEDPWM, true);
        Choose(PwmSlope(), true);
        // The tie runs one way. Taking the function out leaves the feature on, since it may be
        // wanted for its own sake.
        Choose(PwmSlope(), false);
        QVERIFY(!options->pwmSlope);
        QVERIFY(features->IsOn(Feature::DisplayLEDPWM));
    }

    void resetCommandsLeaveWifiAndPwmSlope() {
        features->Set(Feature::DisplayLEDPWM, true);
        Open();
        ClickButton(Radio(1030));
        Choose(PwmSlope(), true);
        Choose(Portal(), true);
        // All four controls are off their defaults before the resets, so each later string shows
        // exactly which ones a command touched.
        QCOMPARE(Shown(), QStringLiteral("C Yes Yes Yes"));

        page->ShowDefaultPortal();
        QCOMPARE(Shown(), QStringLiteral("C Yes Yes No"));
        QVERIFY(!options->portal);
        page->ShowDefaultTemperature();
        QCOMPARE(Shown(), QStringLiteral("F Yes Yes No"));
        QCOMPARE(options->temperatureUnit, TemperatureUnit::Fahrenheit);

        ClickButton(Radio(1030));
        Choose(Portal(), true);
        // Resets the unit and the portal together; wifi and PWMSlope keep their Yes.
        page->ShowDefaults();
        QCOMPARE(Shown(), QStringLiteral("F Yes Yes No"));
        QVERIFY(options->pwmSlope);
        QVERIFY(features->IsOn(Feature::wifi));

        // Changed behind the page's back, so Redraw must read the option again and not rely on
        // what the list last showed.
        options->portal = true;
        page->Redraw();
        QCOMPARE(Shown(), QStringLiteral("F Yes Yes Yes"));
    }

    // Reset > "Saved Values" shows the saved unit; the other choices stay.
    void savedValuesBringBackTheSavedUnit() {
        // The stored 1 stands for Celsius, as the checks at the end show.
        t->store.WriteInt("Controller", "TemperatureUnit", 1);
        Open();
        // An unsaved choice, made so that the test can tell a reset of the unit alone from a
        // reload of the whole page.
        Choose(Portal(), true);
        page->ShowSavedValues();
        QCOMPARE(Shown(), QStringLiteral("C Yes No Yes"));
        QCOMPARE(options->temperatureUnit, TemperatureUnit::Celsius);
    }

    void configureAsksTheWindowForThePortalDialog() {
        Open();
        QSignalSpy requests(page.get(), &TWControllerPage::portalRequested);
        auto* configure = page->findChild<QPushButton*>(QStringLiteral("1033"));
        QCOMPARE(configure->text(), QStringLiteral("Configure..."));
        // The page opens no dialog of its own here; it only emits the signal, once for the click
        // and once more for the Space key.
        ClickButton(configure);
        QCOMPARE(requests.count(), 1);
        configure->setFocus();
        QTest::keyClick(configure, Qt::Key_Space);
        QCOMPARE(requests.count(), 2);
    }

    // Here a list's accessible name is its current item; screen readers take
    // the label from the labelled-by relation of the buddy.
    void listsAreLabelledByTheirQuestions() {
        Open();
        const std::pair<int, const char*> names[] = {
            {1032, "Enable WIFI module?"},
            {1036, "Add PWMSlope function to code?"},
            {1037, "Send controller data to Web Portal?"},
        };
        for (const auto& [id, name] : names) {
            QAccessibleInterface* accessible = QAccessible::queryAccessibleInterface(List(id));
            const auto labels = accessible->relations(QAccessible::Label);
            // Exactly one label is required before the first is read, so a missing buddy fails
            // here and does not index an empty list.
            QCOMPARE(labels.size(), 1);
            QCOMPARE(labels[0].first->text(QAccessible::Name), QString::fromUtf8(name));
        }
    }
};

TWGEN_UI_TEST_MAIN(TWControllerPageTest)
#include "TWControllerPageTest.moc"
