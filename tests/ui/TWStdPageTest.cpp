// SPDX-License-Identifier: GPL-3.0-or-later
#include <QAccessible>
#include <QApplication>
#include <QCheckBox>
#include <QClipboard>
#include <QComboBox>
#include <QRadioButton>
#include <QTimeEdit>
#include <filesystem>
#include <memory>

#include "HeadlessSketch.h"
#include "UiTestMain.h"
#include "platform/JsonSettingsStore.h"
#include "platform/PosixProcessLauncher.h"
#include "platform/XdgSystemFolders.h"
#include "shell/AppSettings.h"
#include "shell/ArduinoEnvironment.h"
#include "shell/Services.h"
#include "stdlib/ui/TWStdPage.h"
#include "support/TestServices.h"
#include "support/UserFolders.h"
#include "widgets/NumberEdit.h"

namespace fs = std::filesystem;

namespace {

// The sketch name comes from the clock as month, day and year, then hour and minute: 01/02/2012 at
// 09:30 gives 010212 and 0930.
constexpr const char* kSketchName = "TW_010212_0930";

// The page on test services at 01/02/2012 09:30, with nothing saved after
// Generate and no launch unless a test says otherwise.
struct StdRig : TestServices {
    // The clock is fixed because the sketch name depends on it; with a running clock SketchPath
    // could not know where to look.
    StdRig() : TestServices(FixedClock(2012, 1, 2, 9, 30)) { arduino.standardMode = true; }

    template <typename Widget = QWidget>
    Widget* Find(int id) const {
        // Looks for the id in decimal as object name, and for the type as well, so
        // Find<QTimeEdit>(609) matches only a time edit.
        Widget* widget = page.findChild<Widget*>(QString::number(id));
        if (!widget) {
            // The QFAIL macro contains a plain return, which does not compile in a function that
            // returns a pointer, so the function behind it is called directly.
            QTest::qFail(qPrintable(QString("no control %1").arg(id)), __FILE__, __LINE__);
        }
        return widget;
    }
    NumberEdit* Number(int id) const { return Find<NumberEdit>(id); }
    QComboBox* List(int id) const { return Find<QComboBox>(id); }
    QCheckBox* Box(int id) const { return Find<QCheckBox>(id); }
    QRadioButton* Radio(int id) const { return Find<QRadioButton>(id); }

    // Replaces the field's text the way a user does: select all, then type.
    void Type(int id, const QString& text) const {
        // Goes through key events so that the edit's own handling of input takes part. An empty
        // text leaves the field empty, which is how tests clear one.
        NumberEdit* edit = Number(id);
        edit->selectAll();
        QTest::keyClick(edit, Qt::Key_Delete);
        QTest::keyClicks(edit, text);
    }

    std::string SketchPath() const {
        // A sketch lies in a folder of its own name, so the name appears twice in the path.
        return InSketchbook(std::string(kSketchName) + "/" + kSketchName + ".pde");
    }

    // These two are references into the records the page works on, so a test sees at once what the
    // page has changed. The page is declared last: it is built after the records and services it
    // refers to, and destroyed before them.
    StdConfig& config = records.standard;
    StdSession& session = records.standardSession;
    TWStdPage page{records, services};
};

void SaveStd(SettingsStore& store, std::initializer_list<std::pair<const char*, int>> values) {
    // Writes straight to the store without going through the page, so tests can save values the
    // page would never offer, such as a minute of 60.
    for (const auto& [name, value] : values) {
        store.WriteInt("Standard Libraries", name, value);
    }
}

}  // namespace

// The Standard Libraries page shows and collects; the rules it calls are core's.
class TWStdPageTest : public QObject {
    Q_OBJECT

private Q_SLOTS:
    void startsWithTheDefaultsAlthoughValuesAreSaved() {
        StdRig rig;
        // Temp 1 stands for Celsius, an interval of 0 for always on, and 5000 lies far beyond the
        // end of the overheat list. None of these show before ShowSavedValues is called.
        SaveStd(rig.store, {{"MHDelay", 9},
                            {"Temp", 1},
                            {"DisableATO", 1},
                            {"WM1Interval", 0},
                            {"MHOnHour", 6},
                            {"WebBanner", 1},
                            {"OverheatTemp", 5000}});
        StdRig fresh;
        QCOMPARE(fresh.Number(606)->text(), "5");
        QCOMPARE(fresh.Number(613)->text(), "200");
        QCOMPARE(fresh.Number(614)->text(), "354");
        QCOMPARE(fresh.Number(619)->text(), "900");
        QCOMPARE(fresh.Number(621)->text(), "600");
        QCOMPARE(fresh.Number(607)->text(), "60");
        QCOMPARE(fresh.Find<QTimeEdit>(609)->text(), "8:00 AM");
        QCOMPARE(fresh.Find<QTimeEdit>(610)->text(), "3:00 PM");
        QVERIFY(fresh.Radio(639)->isChecked());
        QCOMPARE(fresh.List(623)->currentText(), QString::fromUtf8("78.0°F"));
        QCOMPARE(fresh.List(627)->currentText(), QString::fromUtf8("150.0°F"));
        QVERIFY(!fresh.Box(644)->isChecked());
        // The eight disable boxes have the ids 631 to 638.
        for (int id = 631; id <= 638; ++id) {
            QVERIFY(!fresh.Box(id)->isChecked());
        }
        QVERIFY(!fresh.Box(615)->isChecked());
        // Keeps the loop below from passing on a page that has hardly any widgets.
        QVERIFY(fresh.page.findChildren<QWidget*>().size() > 40);
        for (QWidget* control : fresh.page.findChildren<QWidget*>()) {
            QVERIFY(control->isEnabled());
        }

        // The same store through "Saved Values", then back with "All / Defaults".
        rig.page.ShowSavedValues();
        QCOMPARE(rig.Number(606)->text(), "9");
        QCOMPARE(rig.Find<QTimeEdit>(609)->text(), "6:00 AM");
        QVERIFY(rig.Radio(640)->isChecked());
        // The unit decides the length of the lists: 113 entries in Celsius, 201 in Fahrenheit. No
        // heater temperature was saved, so the Celsius default is selected.
        QCOMPARE(rig.List(623)->count(), 113);
        QCOMPARE(rig.List(623)->currentText(), QString::fromUtf8("25.5°C"));
        // A saved position with no entry in the list leaves it without a selection; it is neither
        // moved to the nearest entry nor reported.
        QCOMPARE(rig.List(627)->currentIndex(), -1);
        QVERIFY(rig.Box(631)->isChecked());
        // Loading has to apply the dependent states too. The ticked ATO box disables its timeout
        // 607, and the saved interval 0 ticks 615 and disables 613.
        QVERIFY(!rig.Number(607)->isEnabled());
        QVERIFY(rig.Box(615)->isChecked());
        QVERIFY(!rig.Number(613)->isEnabled());
        QVERIFY(rig.Box(644)->isChecked());
        // Going back must undo all of that: the unit with its lists, the ticks, and the fields
        // that the ticks had disabled.
        rig.page.ShowDefaults();
        QCOMPARE(rig.Number(606)->text(), "5");
        QVERIFY(rig.Radio(639)->isChecked());
        QCOMPARE(rig.List(623)->count(), 201);
        QCOMPARE(rig.List(623)->currentText(), QString::fromUtf8("78.0°F"));
        QVERIFY(!rig.Box(631)->isChecked());
        QVERIFY(rig.Number(607)->isEnabled());
        QVERIFY(!rig.Box(615)->isChecked());
        QVERIFY(rig.Number(613)->isEnabled());
        QVERIFY(rig.prompter.shown().empty());
    }

    void tabFollowsTheLayoutAndEveryControlHasAName() {
        StdRig rig;
        QList<int> order;
        QWidget* widget = &rig.page;
        // Follows the ring of focus widgets from the page until it comes back to the page. Only
        // widgets with a numeric name that accept Tab count, so inner parts of compound controls
        // are left out.
        do {
            widget = widget->nextInFocusChain();
            bool numbered = false;
            const int id = widget->objectName().toInt(&numbered);
            if (numbered && (widget->focusPolicy() & Qt::TabFocus)) {
                order.append(id);
                QAccessibleInterface* accessible = QAccessible::queryAccessibleInterface(widget);
                QVERIFY(accessible);
                QVERIFY2(!accessible->text(QAccessible::Name).isEmpty(),
                         qPrintable(QString::number(id)));
            }
        } while (widget != &rig.page);
        // The order follows the layout, not the ids: the overheat list 627 stands between the
        // heater lists 623 and 624 and the chiller lists 625 and 626.
        const QList<int> expected{609, 610, 606, 611, 612, 623, 624, 627, 625, 626,
                                  619, 607, 621, 613, 615, 614, 617, 631, 632, 633,
                                  634, 635, 636, 637, 638, 639, 640, 644};
        QCOMPARE(order, expected);
    }

    void savedTimeThatIsNoTimeStopsTheLoad() {
        StdRig rig;
        // Minute 60 makes the Standard Lights On time invalid, while the Metal Halide values are
        // fine. Loading goes in order, so it shows what comes before the bad time and then stops.
        SaveStd(rig.store, {{"MHDelay", 9}, {"MHOffHour", 14}, {"STDOnMinute", 60}});
        rig.page.ShowSavedValues();
        QCOMPARE(rig.prompter.messages().size(), 1u);
        QVERIFY(rig.prompter.messages()[0].starts_with("The saved Standard Lights On time"));
        QCOMPARE(rig.Number(606)->text(), "9");
        QCOMPARE(rig.Find<QTimeEdit>(610)->text(), "2:00 PM");
        // Still the default, since the load never got past this time.
        QCOMPARE(rig.Find<QTimeEdit>(611)->text(), "8:00 AM");
    }

    void unitChangeConvertsTheLists_data() {
        QTest::addColumn<bool>("celsiusFirst");
        QTest::addColumn<int>("list");
        // The position counts in the list of the starting unit. In Fahrenheit the entries of 623
        // to 626 begin at 70.0 and rise by 0.1, so position 80 is 78.0 and position 200 is 90.0.
        // The overheat list begins at 80.0, so 700 is 150.0.
        QTest::addColumn<int>("position");
        QTest::addColumn<QString>("clicks");
        QTest::addColumn<QString>("shown");  // empty for no selection
        QTest::newRow("78.0 F to C") << false << 623 << 80 << "C"
                                     << "25.5°C";
        // Conversion cuts to one decimal, so a round trip loses a little: 78.0°F is 25.55, shown
        // as 25.5°C, and that is 77.9°F.
        QTest::newRow("78.0 F to C and back") << false << 623 << 80 << "CF"
                                              << "77.9°F";
        QTest::newRow("90.0 F to C") << false << 626 << 200 << "C"
                                     << "32.2°C";
        // 21.1°C is 69.98°F, just below the first Fahrenheit entry of 70.0, so nothing can be
        // selected. In the next row 32.3°C is 90.14°F, just above the last entry of 90.0.
        QTest::newRow("21.1 C to F") << true << 624 << 0 << "F"
                                     << "";
        QTest::newRow("32.3 C to F") << true << 625 << 112 << "F"
                                     << "";
        QTest::newRow("overheat 150.0 F to C") << false << 627 << 700 << "C"
                                               << "65.5°C";
        // Clicking the unit already in use must not convert anything.
        QTest::newRow("the chosen unit again") << false << 623 << 80 << "F"
                                               << "78.0°F";
    }
    void unitChangeConvertsTheLists() {
        QFETCH(bool, celsiusFirst);
        QFETCH(int, list);
        QFETCH(int, position);
        QFETCH(QString, clicks);
        QFETCH(QString, shown);
        StdRig rig;
        // The lists must be in Celsius before the position is set, because it counts in that list.
        if (celsiusFirst) {
            rig.Radio(640)->click();
        }
        rig.List(list)->setCurrentIndex(position);
        for (const QChar unit : clicks) {
            rig.Radio(unit == 'C' ? 640 : 639)->click();
        }
        // The last click decides the unit. The lists must have the lengths of that unit even when
        // the selection was lost.
        const bool celsius = clicks.endsWith('C');
        QCOMPARE(rig.Radio(640)->isChecked(), celsius);
        QCOMPARE(rig.List(623)->count(), celsius ? 113 : 201);
        QCOMPARE(rig.List(627)->count(), celsius ? 668 : 1201);
        if (shown.isEmpty()) {
            QCOMPARE(rig.List(list)->currentIndex(), -1);
        } else {
            QCOMPARE(rig.List(list)->currentText(), shown);
        }
        QVERIFY(rig.prompter.shown().empty());
    }

    void alwaysOnRemembersTheInterval_data() {
        QTest::addColumn<int>("edit");
        QTest::addColumn<int>("alwaysOn");
        QTest::addColumn<QString>("saved");  // the saved interval, empty for none
        QTest::addColumn<QString>("typed");  // typed before the first click, empty for none
        QTest::addColumn<QString>("restored");
        QTest::newRow("WM1 typed 250") << 613 << 615 << ""
                                       << "250"
                                       << "250";
        QTest::newRow("WM2 typed 12") << 614 << 617 << ""
                                      << "12"
                                      << "12";
        // An interval saved as 0 leaves nothing to remember, so unticking brings back the default:
        // 200 for the first wavemaker and 354 for the second.
        QTest::newRow("WM1 saved as always on") << 613 << 615 << "0"
                                                << ""
                                                << "200";
        QTest::newRow("WM2 saved as always on") << 614 << 617 << "0"
                                                << ""
                                                << "354";
    }
    void alwaysOnRemembersTheInterval() {
        QFETCH(int, edit);
        QFETCH(int, alwaysOn);
        QFETCH(QString, saved);
        QFETCH(QString, typed);
        QFETCH(QString, restored);
        StdRig rig;
        // Rows with a saved value arrive with the box ticked already by the load. The other rows
        // type an interval and tick the box themselves, so in both cases the click after this
        // branch is the one that unticks it.
        if (!saved.isEmpty()) {
            SaveStd(rig.store, {{edit == 613 ? "WM1Interval" : "WM2Interval", saved.toInt()}});
            rig.page.ShowSavedValues();
            QVERIFY(rig.Box(alwaysOn)->isChecked());
            QVERIFY(!rig.Number(edit)->isEnabled());
        } else {
            rig.Type(edit, typed);
            rig.Box(alwaysOn)->click();
            QVERIFY(rig.Box(alwaysOn)->isChecked());
            // Always on is shown as interval 0, so the typed number has to be kept elsewhere to
            // come back later.
            QCOMPARE(rig.Number(edit)->text(), "0");
            QVERIFY(!rig.Number(edit)->isEnabled());
        }
        rig.Box(alwaysOn)->click();
        QVERIFY(!rig.Box(alwaysOn)->isChecked());
        QCOMPARE(rig.Number(edit)->text(), restored);
        QVERIFY(rig.Number(edit)->isEnabled());
    }

    void disablingAWavemakerThatIsAlwaysOn() {
        StdRig rig;
        rig.Box(615)->click();
        // Box 635 belongs to the first wavemaker, with 613 and 615, and box 634 to the second,
        // with 614 and 617; the ids run the other way round here.
        rig.Box(635)->click();
        QVERIFY(rig.Box(635)->isChecked());
        // Disabling the wavemaker greys out the always-on box but keeps its tick, so the choice is
        // still there when the wavemaker is enabled again.
        QVERIFY(rig.Box(615)->isChecked());
        QVERIFY(!rig.Box(615)->isEnabled());
        QVERIFY(!rig.Number(613)->isEnabled());
        QVERIFY(rig.Box(617)->isEnabled());
        QVERIFY(rig.Number(614)->isEnabled());
        rig.Box(635)->click();
        QVERIFY(rig.Box(615)->isEnabled());
        QVERIFY(rig.Box(615)->isChecked());
        // Two things disable this field. The disable box is off again, but always on is still
        // ticked, so it must stay disabled.
        QVERIFY(!rig.Number(613)->isEnabled());
        // A disabled interval that is not zero stays editable once enabled again.
        rig.Box(634)->click();
        QVERIFY(!rig.Number(614)->isEnabled());
        QVERIFY(!rig.Box(617)->isEnabled());
        QVERIFY(!rig.Box(617)->isChecked());
        rig.Box(634)->click();
        QVERIFY(rig.Number(614)->isEnabled());
    }

    void eachDisableBoxDisablesItsControls_data() {
        // Each row names a disable box and the controls that must go grey with it. The wavemaker
        // boxes 634 and 635 are left to the test above, as always on plays a part there. The sump
        // has no controls of its own.
        QTest::addColumn<int>("box");
        QTest::addColumn<QList<int>>("disabled");
        QTest::newRow("ATO") << 631 << QList<int>{607};
        QTest::newRow("STD Lights") << 632 << QList<int>{611, 612};
        QTest::newRow("MH Lights") << 633 << QList<int>{609, 610, 606};
        QTest::newRow("Chiller") << 636 << QList<int>{625, 626};
        QTest::newRow("Heater") << 637 << QList<int>{623, 624};
        QTest::newRow("Sump") << 638 << QList<int>{};
    }
    void eachDisableBoxDisablesItsControls() {
        QFETCH(int, box);
        QFETCH(QList<int>, disabled);
        StdRig rig;
        // All the other controls are checked for each row, not just the ones listed, so a box that
        // disables too much fails as well.
        const QList<int> controls{606, 607, 609, 610, 611, 612, 613, 614, 615, 617,
                                  619, 621, 623, 624, 625, 626, 627, 639, 640, 644};
        rig.Box(box)->click();
        for (const int id : controls) {
            QVERIFY2(rig.Find(id)->isEnabled() == !disabled.contains(id),
                     qPrintable(QString::number(id)));
        }
        // The box is read at Generate; the settings' own value is left alone.
        QVERIFY(!rig.config.disabled[static_cast<std::size_t>(box - 631)]);
        rig.Box(box)->click();
        for (const int id : controls) {
            QVERIFY(rig.Find(id)->isEnabled());
        }
    }

    void aFieldThatFailsStopsAClickAndKeepsTheText() {
        StdRig rig;
        rig.page.show();
        // Without an active window the focus checks below could not work.
        QVERIFY(QTest::qWaitForWindowActive(&rig.page));
        // One above the upper limit of 3600. The field accepts the text; it is judged only when
        // another control is used.
        rig.Type(619, "3601");
        // click() does not move the focus by itself as a mouse press would, so the focus is moved
        // first.
        rig.Radio(640)->setFocus();
        rig.Radio(640)->click();
        QCOMPARE(rig.prompter.messages(),
                 std::vector<std::string>{"Please enter an integer between 0 and 3600."});
        // The click is dropped altogether: the unit and the lists stay in Fahrenheit, and the
        // focus returns to the field with its text intact, ready to be corrected.
        QVERIFY(rig.Radio(639)->isChecked());
        QVERIFY(!rig.Radio(640)->isChecked());
        QCOMPARE(rig.List(623)->currentText(), QString::fromUtf8("78.0°F"));
        QCOMPARE(rig.Number(619)->text(), "3601");
        QVERIFY(rig.Number(619)->hasFocus());
        // The bad text is still there, so a click on a different control is stopped too, and the
        // interval beside it is not set to 0.
        rig.Box(615)->click();
        QVERIFY(!rig.Box(615)->isChecked());
        QCOMPARE(rig.Number(613)->text(), "200");
        QVERIFY(rig.Number(613)->isEnabled());
        QCOMPARE(rig.Number(619)->text(), "3601");
    }

    void generateWithANumberOutOfRangeWritesNothing_data() {
        QTest::addColumn<int>("field");
        QTest::addColumn<QString>("text");
        QTest::addColumn<bool>("pasted");
        QTest::addColumn<QString>("message");
        // Most rows go just one above a limit. The pasted 20 digits don't fit into an int and must
        // still give the ordinary range message, while an empty field has a message of its own.
        QTest::newRow("delay") << 606 << "256" << false
                               << "Please enter an integer between 0 and 255.";
        QTest::newRow("WM1") << 613 << "21601" << false
                             << "Please enter an integer between 0 and 21600.";
        QTest::newRow("WM2 pasted") << 614 << "99999999999999999999" << true
                                    << "Please enter an integer between 0 and 21600.";
        QTest::newRow("feeding") << 619 << "3601" << false
                                 << "Please enter an integer between 0 and 3600.";
        QTest::newRow("screen emptied") << 621 << "" << false << "Please enter an integer.";
        QTest::newRow("ATO pasted")
            << 607 << "300" << true << "Please enter an integer between 0 and 255.";
    }
    void generateWithANumberOutOfRangeWritesNothing() {
        QFETCH(int, field);
        QFETCH(QString, text);
        QFETCH(bool, pasted);
        QFETCH(QString, message);
        StdRig rig;
        // With saving always on, a save that was made in spite of the error would show up in the
        // store.
        rig.settings.RegistrySavePrompt = SavePolicy::Always;
        rig.page.show();
        QVERIFY(QTest::qWaitForWindowActive(&rig.page));
        if (pasted) {
            // Pasting puts the whole text in at once, on a path that does not pass through single
            // key presses.
            QGuiApplication::clipboard()->setText(text);
            rig.Number(field)->selectAll();
            QTest::keyClick(rig.Number(field), Qt::Key_V, Qt::ControlModifier);
        } else {
            rig.Type(field, text);
        }
        // The field has to hold the bad text unchanged, or Generate would have nothing to refuse.
        QCOMPARE(rig.Number(field)->text(), text);
        // Puts the focus on another control, so that finding it on the field afterwards shows that
        // the refusal brought it back.
        rig.List(627)->setFocus();
        std::vector<GenerationResult> statuses;
        QVERIFY(
            !rig.page.Generate([&](const GenerationResult& shown) { statuses.push_back(shown); })
                 .written);
        QCOMPARE(rig.prompter.messages(), std::vector<std::string>{message.toStdString()});
        QVERIFY(rig.Number(field)->hasFocus());
        QCOMPARE(rig.Number(field)->text(), text);
        // Not even the sketchbook folder may be created, so the check of the fields has to come
        // before any file work. The status callback isn't called either.
        QVERIFY(!fs::exists(rig.arduino.paths.SketchbookFolder));
        QVERIFY(!rig.store.written());
        QVERIFY(statuses.empty());
    }

    void generateReportsSavesAndLaunchesOnce_data() {
        QTest::addColumn<bool>("ide");
        QTest::addColumn<bool>("save");
        QTest::addColumn<bool>("launch");
        QTest::newRow("IDE, save, launch") << true << true << true;
        QTest::newRow("IDE, no save, no launch") << true << false << false;
        // Without an IDE the launch question is not put at all, so this row has no launch answer
        // to give.
        QTest::newRow("no IDE, save") << false << true << false;
    }
    void generateReportsSavesAndLaunchesOnce() {
        QFETCH(bool, ide);
        QFETCH(bool, save);
        QFETCH(bool, launch);
        StdRig rig;
        rig.settings.RegistrySavePrompt = SavePolicy::Ask;
        rig.settings.LaunchArduino = LaunchPolicy::Ask;
        rig.arduino.ArduinoFound = ide;
        rig.arduino.ideProgram = ide ? rig.arduino.paths.IdeFolder + "/arduino" : "";
        // The answers are arranged before Generate runs. The launch question is expected only when
        // there is an IDE to start.
        rig.prompter.ExpectQuestion("Do you want to save these settings?", save);
        if (ide) {
            rig.prompter.ExpectQuestion("Do you want to launch arduino?", launch);
        }
        // Three values that differ from the defaults, so the sketch and the store can be seen to
        // hold what is on the page.
        rig.Find<QTimeEdit>(609)->setTime(QTime(21, 15));
        rig.List(627)->setCurrentIndex(701);
        rig.Box(638)->click();
        std::vector<GenerationResult> statuses;
        std::size_t boxesBeforeStatus = 0;
        const GenerationResult result = rig.page.Generate([&](const GenerationResult& shown) {
            statuses.push_back(shown);
            // Notes how many boxes the prompter had shown when the status came, which gives the
            // order of the two.
            boxesBeforeStatus = rig.prompter.shown().size();
        });
        QVERIFY(result.written);
        QCOMPARE(result.status, std::string("Success, Generated ") + kSketchName + ".pde");
        QCOMPARE(statuses.size(), 1u);
        QCOMPARE(statuses[0].status, std::string("Success, Generated ") + kSketchName + ".pde");
        QCOMPARE(statuses[0].showLaunch, ide);
        // The status shows before the save question is put.
        QCOMPARE(boxesBeforeStatus, 0u);
        QCOMPARE(rig.session.lastSketch.baseName, kSketchName);
        const std::string sketch = ReadFile(rig.SketchPath());
        // 21:15 is the new On time, 15:00 the default Off time of 3:00 PM, and 5 the default
        // delay.
        QVERIFY(sketch.find("MHLights(MHlight, 21, 15, 15, 0, 5);") != std::string::npos);
        // Position 701 in the Fahrenheit overheat list is 80.0 plus 70.1, that is 150.1°F, and the
        // sketch has it in tenths of a degree.
        QVERIFY(sketch.find("Temp2>=1501)") != std::string::npos);
        QVERIFY(sketch.find("Relay.On(Sump)") == std::string::npos);
        QCOMPARE(rig.store.written(), save);
        if (save) {
            QCOMPARE(rig.store.ReadInt("Standard Libraries", "MHOnHour", -1), 21);
            // The store keeps the position in the list, not the temperature; this is why a saved
            // position means something different in each unit.
            QCOMPARE(rig.store.ReadInt("Standard Libraries", "OverheatTemp", -1), 701);
            QCOMPARE(rig.store.ReadInt("Standard Libraries", "DisableSump", -1), 1);
        }
        QCOMPARE(rig.launcher.starts.size(), launch ? 1u : 0u);
        if (launch) {
            QCOMPARE(rig.launcher.starts[0].arguments, std::vector<std::string>{rig.SketchPath()});
        }
    }

    void generateStartsTheStandInIde() {
        UserFolders user;
        fs::create_directories(user.ideFolder());
        const std::string record = user.home() + "/ide-record";
        UserFolders::WriteIdeStandIn(user.ideFolder(), record);
        StdRig rig;
        // This launcher and the folders are the real ones, so a process is started; the remaining
        // services come from the rig.
        PosixProcessLauncher launcher;
        XdgSystemFolders folders;
        Services services{rig.store,  rig.prompter, rig.clock,    launcher,
                          folders,    rig.secrets,  rig.serial,   rig.files,
                          rig.runner, rig.checks,   rig.temporary};
        ProgramState program;
        // Never save and always launch, so Generate has no question to ask and the prompter stays
        // unused.
        program.settings.RegistrySavePrompt = SavePolicy::Never;
        program.settings.LaunchArduino = LaunchPolicy::Always;
        program.arduino.Initialise(program.settings, folders, rig.files, rig.prompter);
        program.arduino.standardMode = true;
        QVERIFY(program.arduino.ArduinoFound);
        // A second page with its own state and services; the page inside the rig plays no part
        // here.
        TWStdPage page(program, services);
        bool showLaunch = false;
        QVERIFY(page.Generate([&](const GenerationResult& shown) { showLaunch = shown.showLaunch; })
                    .written);
        QVERIFY(showLaunch);
        const std::string sketch =
            user.sketchbook() + "/" + kSketchName + "/" + kSketchName + ".pde";
        QCOMPARE(WaitForFile(record), user.ideFolder() + "\n" + sketch + "\n");
        QVERIFY(rig.prompter.shown().empty());
    }

    // The page pressed as a user would writes what `twgen --generate standard`
    // writes from the same saved settings.
    void generateWritesWhatTheHeadlessRunWrites() {
        TwgenHome home("1325496600");
        // The values sit at the edges where the two ways could differ: an interval of 0, a timeout
        // of 0, the limit of 3600, 23:59, and 667, the last position in the Celsius overheat list
        // of 668.
        const std::string store =
            R"({"": {"RegistrySavePrompt": 2, "LaunchArduino": 2},
                "Standard Libraries": {"Temp": 1, "WebBanner": 1, "DisableChiller": 1,
                    "MHDelay": 12, "WM1Interval": 0, "WM2Interval": 99, "Feeding": 30,
                    "LCD": 3600, "ATOTimeout": 0, "MHOnHour": 7, "MHOnMinute": 45,
                    "STDOffHour": 23, "STDOffMinute": 59, "HeaterOnTemp": 3,
                    "OverheatTemp": 667},
                "WebBanner": {"id": "reef keeper"}})";
        const std::string expected = HeadlessSketch(home, store, "standard");
        // An empty result must not pass as a match further down.
        QVERIFY(!expected.empty());

        StdRig rig;
        // The page reads the same store file as the headless run did, not the rig's store in
        // memory.
        JsonSettingsStore saved(home.StorePath());
        Services services{saved,       rig.prompter, rig.clock,    rig.launcher,
                          rig.folders, rig.secrets,  rig.serial,   rig.files,
                          rig.runner,  rig.checks,   rig.temporary};
        ProgramState program;
        program.settings = AppSettings::Settle({}, saved);
        // Taking over the rig's Arduino setup sends the sketch to the rig's sketchbook, where
        // SketchPath looks for it.
        program.arduino = rig.arduino;
        TWStdPage page(program, services);
        // The page starts with the defaults, so without this call it would generate from them
        // instead of the saved values.
        page.ShowSavedValues();
        QVERIFY(page.Generate({}).written);
        QCOMPARE(ReadFile(rig.SketchPath()), expected);
        // The file still has the exact text it began with, so neither run has saved anything or
        // even rewritten it in another layout.
        QCOMPARE(ReadFile(home.StorePath()), store);
        QVERIFY(rig.prompter.shown().empty());
    }
};

// As the class with Q_OBJECT is defined in a source file, its moc output is included right after
// this.
TWGEN_UI_TEST_MAIN(TWStdPageTest)
#include "TWStdPageTest.moc"
