// SPDX-License-Identifier: GPL-3.0-or-later
#include <QComboBox>
#include <QLabel>
#include <QPlainTextEdit>
#include <QPushButton>
#include <QTabWidget>
#include <filesystem>
#include <memory>

#include "HeadlessSketch.h"
#include "UiTestMain.h"
#include "WindowServices.h"
#include "features/FeatureCommands.h"
#include "features/FeatureSet.h"
#include "memory/ui/TWInternalMemoryPage.h"
#include "platform/JsonSettingsStore.h"
#include "platform/XdgSystemFolders.h"
#include "resources/PreviewDlgIds.h"
#include "shell/AppSettings.h"
#include "shell/ArduinoEnvironment.h"
#include "shell/Services.h"
#include "sketch/ControllerOptions.h"
#include "support/CrlfText.h"
#include "support/TestServices.h"
#include "widgets/NumberEdit.h"

namespace {

// These are zero-based positions in the list of locations and are passed to setCurrentIndex(). A
// location inserted before one of them moves it.
constexpr int kOverheatRow = 14;
constexpr int kHeaterOnRow = 17;
constexpr int kRFModeRow = 41;

// Test services for the dialog at 01/29/2012 14:05, the 0.9.x generation;
// each Open() makes the dialog anew, as the menu command does.
struct MemoryRig : TestServices {
    MemoryRig() : TestServices(FixedClock(2012, 1, 29, 14, 5)) {}

    // The new dialog is built before the assignment destroys the old one, so pointers and
    // references taken from an earlier Open() are dead afterwards. Records and store live on in
    // the rig and carry over. Without an argument the dialog gets an empty upload and hides its
    // Upload button.
    TWInternalMemoryPage& Open(MemoryUpload upload = {}) {
        dialog =
            std::make_unique<TWInternalMemoryPage>(records, services, nullptr, std::move(upload));
        return *dialog;
    }

    template <typename Widget = QWidget>
    Widget* Find(int id) const {
        // Controls carry their decimal id as object name. A missing one marks the test as failed
        // with the id in the message, which a bare null would not tell.
        Widget* widget = dialog->findChild<Widget*>(QString::number(id));
        if (!widget) {
            QTest::qFail(qPrintable(QString("no control %1").arg(id)), __FILE__, __LINE__);
        }
        return widget;
    }
    QComboBox* Locations() const { return Find<QComboBox>(400); }
    QComboBox* Temperatures() const { return Find<QComboBox>(402); }
    NumberEdit* Value() const { return Find<NumberEdit>(405); }
    void Click(int id) const { QTest::mouseClick(Find<QPushButton>(id), Qt::LeftButton); }

    // Works through key presses, so the field's own input handling takes part. The old text is
    // deleted separately, which is why an empty string leaves the field empty and not unchanged.
    void Type(const QString& text) const {
        Value()->selectAll();
        QTest::keyClick(Value(), Qt::Key_Delete);
        QTest::keyClicks(Value(), text);
    }

    // The fixed clock gives the name: 01/29/2012 14:05 becomes 012912_1405. The sketch lies in a
    // folder of its own name, as the Arduino IDE expects.
    std::string SketchPath(const char* extension = ".ino") const {
        return InSketchbook(std::string("Memory_012912_1405/Memory_012912_1405") + extension);
    }

    // Aliases into the shared records: what a test sets here before Open() is what the dialog is
    // made from.
    ControllerOptions& options = records.options;
    FeatureSet& features = records.features;
    // Members of the derived class are destroyed before the base, so the dialog goes while the
    // services and records it was given still exist.
    std::unique_ptr<TWInternalMemoryPage> dialog;
};

}  // namespace

// The Internal Memory Values dialog shows and collects; the table and its
// rules are core's.
class TWInternalMemoryPageTest : public QObject {
    Q_OBJECT

private Q_SLOTS:
    void opensOnTheFirstLocationOfTheGeneration_data() {
        QTest::addColumn<LibraryGeneration>("generation");
        QTest::addColumn<int>("count");
        QTest::addColumn<QString>("last");
        QTest::newRow("0.8.x") << LibraryGeneration::V08x << 44 << "RF Duration";
        QTest::newRow("0.9.x") << LibraryGeneration::V09x << 62 << "PWM Slope Exp Ch 5 Duration";
    }
    void opensOnTheFirstLocationOfTheGeneration() {
        QFETCH(LibraryGeneration, generation);
        QFETCH(int, count);
        QFETCH(QString, last);
        MemoryRig rig;
        // Has to be set before Open(), because the list of locations is filled for the generation
        // known at that moment.
        rig.arduino.libraryVersion.generation = generation;
        const TWInternalMemoryPage& dialog = rig.Open();
        QCOMPARE(dialog.windowTitle(), "Internal Memory Values");
        QVERIFY(rig.Find<QLabel>(409)->text().startsWith("This screen allows you to set"));
        QCOMPARE(rig.Locations()->count(), count);
        QCOMPARE(rig.Locations()->itemText(count - 1), last);
        QCOMPARE(rig.Locations()->currentText(), "MH On Hour");
        QCOMPARE(rig.Value()->text(), "8");
        // A number location enables the value field and 404 and disables the temperature list and
        // 401. The temperature rows in the next test expect the exact reverse.
        QVERIFY(rig.Value()->isEnabled());
        QVERIFY(rig.Find(404)->isEnabled());
        QVERIFY(!rig.Temperatures()->isEnabled());
        QVERIFY(!rig.Find(401)->isEnabled());
        QCOMPARE(rig.Find<QLabel>(403)->text(), "");
        QVERIFY(rig.Find(408)->isHidden());
        // Push buttons in a QDialog are auto-default unless told otherwise, and Enter would then
        // press one of them. Each button of the dialog has to be exempted.
        for (QPushButton* button : dialog.findChildren<QPushButton*>()) {
            QVERIFY(!button->autoDefault());
            QVERIFY(!button->isDefault());
        }
    }

    void temperatureListsRunFromEndToEnd_data() {
        QTest::addColumn<bool>("celsius");
        QTest::addColumn<int>("row");
        QTest::addColumn<int>("count");
        QTest::addColumn<QString>("first");
        QTest::addColumn<QString>("last");
        QTest::addColumn<QString>("shown");
        // The lists run in steps of a tenth, both ends included: 80.0 to 200.0 gives 1200 steps
        // and 1201 entries, 26.6 to 93.3 gives 667 steps and 668. Celsius values are cut, not
        // rounded: 150.0°F is 65.56°C and shows as 65.5.
        QTest::newRow("overheat F") << false << kOverheatRow << 1201 << "80.0°F"
                                    << "200.0°F"
                                    << "150.0°F";
        QTest::newRow("overheat C") << true << kOverheatRow << 668 << "26.6°C"
                                    << "93.3°C"
                                    << "65.5°C";
        QTest::newRow("heater F") << false << kHeaterOnRow << 201 << "70.0°F"
                                  << "90.0°F"
                                  << "78.0°F";
        QTest::newRow("heater C") << true << kHeaterOnRow << 113 << "21.1°C"
                                  << "32.3°C"
                                  << "25.5°C";
    }
    void temperatureListsRunFromEndToEnd() {
        QFETCH(bool, celsius);
        QFETCH(int, row);
        QFETCH(int, count);
        QFETCH(QString, first);
        QFETCH(QString, last);
        QFETCH(QString, shown);
        MemoryRig rig;
        rig.options.temperatureUnit =
            celsius ? TemperatureUnit::Celsius : TemperatureUnit::Fahrenheit;
        rig.Open();
        // Selecting a temperature location fills the list anew and selects the location's current
        // value, so count, ends and selection are all read after this step.
        rig.Locations()->setCurrentIndex(row);
        QCOMPARE(rig.Temperatures()->count(), count);
        QCOMPARE(rig.Temperatures()->itemText(0), first);
        QCOMPARE(rig.Temperatures()->itemText(count - 1), last);
        QCOMPARE(rig.Temperatures()->currentText(), shown);
        QVERIFY(rig.Temperatures()->isEnabled());
        QVERIFY(rig.Find(401)->isEnabled());
        QVERIFY(!rig.Value()->isEnabled());
        QVERIFY(!rig.Find(404)->isEnabled());
    }

    void shownValueIsTakenOverOnEveryChangeOfLocation_data() {
        QTest::addColumn<QString>("typed");
        QTest::addColumn<QString>("shownAgain");
        QTest::newRow("typed") << "12"
                               << "12";
        // The range limits neither typing nor leaving the location, so 300 comes back as 300. An
        // emptied field, in the row after it, counts as 0.
        QTest::newRow("above the range") << "300"
                                         << "300";
        QTest::newRow("emptied") << ""
                                 << "0";
    }
    void shownValueIsTakenOverOnEveryChangeOfLocation() {
        QFETCH(QString, typed);
        QFETCH(QString, shownAgain);
        MemoryRig rig;
        rig.Open();
        rig.Type(typed);
        // The change of location is what stores the typed text. The field then shows the value of
        // location 5, which must not inherit what was typed for location 0.
        rig.Locations()->setCurrentIndex(5);
        QCOMPARE(rig.Value()->text(), "0");
        rig.Locations()->setCurrentIndex(kHeaterOnRow);
        // Index 3 of a list that starts at 70.0 in steps of 0.1 is 70.3°F, the text expected when
        // this location is shown again at the end.
        rig.Temperatures()->setCurrentIndex(3);
        rig.Locations()->setCurrentIndex(0);
        QCOMPARE(rig.Value()->text(), shownAgain);
        rig.Locations()->setCurrentIndex(kHeaterOnRow);
        QCOMPARE(rig.Temperatures()->currentText(), QString::fromUtf8("70.3°F"));
        QVERIFY(rig.prompter.shown().empty());
    }

    void aValueTypedAboveTheRangeIsGeneratedAsTyped() {
        MemoryRig rig;
        // With this policy Generate neither asks about saving nor writes to the store, so the test
        // can expect an untouched store.
        rig.settings.RegistrySavePrompt = SavePolicy::Never;
        rig.Open();
        rig.Type("300");
        rig.Click(407);
        const std::string sketch = ReadFile(rig.SketchPath());
        // The value on display goes into the sketch although the location was never left, and it
        // is not limited to the hours of a day.
        QVERIFY(HoldsCrlf(sketch, "    InternalMemory.MHOnHour_write(300);\n"));
        // Temperatures are written in tenths of a degree: the default of 78.0°F becomes 780.
        // Locations that were not visited are written as well.
        QVERIFY(HoldsCrlf(sketch, "    InternalMemory.HeaterTempOn_write(780);\n"));
        QCOMPARE(rig.Value()->text(), "300");
        QVERIFY(!rig.store.written());
    }

    void upDownWrapsAtTheEndsOfTheLocation() {
        MemoryRig rig;
        rig.Open();
        rig.Locations()->setCurrentIndex(kRFModeRow);
        QCOMPARE(rig.Locations()->currentText(), "RF Mode");
        // The arrow keys follow the range of the current location: 9 is the top of RF Mode, so Up
        // goes to 0 and Down returns to 9. Back on the first location the top is 23. Only the
        // arrows keep to the range; typing does not.
        rig.Type("9");
        QTest::keyClick(rig.Value(), Qt::Key_Up);
        QCOMPARE(rig.Value()->text(), "0");
        QTest::keyClick(rig.Value(), Qt::Key_Down);
        QCOMPARE(rig.Value()->text(), "9");
        rig.Locations()->setCurrentIndex(0);
        rig.Type("23");
        QTest::keyClick(rig.Value(), Qt::Key_Up);
        QCOMPARE(rig.Value()->text(), "0");
    }

    void generateReportsSavesAndOffersLaunch_data() {
        QTest::addColumn<bool>("ide");
        QTest::addColumn<bool>("save");
        QTest::newRow("IDE, saved") << true << true;
        QTest::newRow("IDE, not saved") << true << false;
        QTest::newRow("no IDE, saved") << false << true;
    }
    void generateReportsSavesAndOffersLaunch() {
        QFETCH(bool, ide);
        QFETCH(bool, save);
        MemoryRig rig;
        rig.arduino.ArduinoFound = ide;
        // The program path is set together with the flag, so that Launch has something to start
        // when the IDE counts as found.
        rig.arduino.ideProgram = ide ? rig.arduino.paths.IdeFolder + "/arduino" : "";
        rig.settings.RegistrySavePrompt = SavePolicy::Ask;
        // The question has to be announced before Generate asks it; the row decides the answer.
        rig.prompter.ExpectQuestion("Do you want to save these settings?", save);
        rig.Open();
        rig.Type("7");
        rig.Click(407);
        QCOMPARE(rig.Find<QLabel>(403)->text(), "Success, Generated Memory_012912_1405.ino");
        QCOMPARE(rig.Find(408)->isHidden(), !ide);
        QCOMPARE(rig.store.written(), save);
        // -1 is what the read returns for an absent key. It tells "not saved" apart from any value
        // the location could have been saved with.
        QCOMPARE(rig.store.ReadInt("Internal Memory", "MHOnHour_write", -1), save ? 7 : -1);
        // Generate by itself starts nothing. Launch is a separate press and passes the full path
        // of the sketch as its only argument.
        QVERIFY(rig.launcher.starts.empty());
        if (ide) {
            rig.Click(408);
            QCOMPARE(rig.launcher.starts.size(), 1u);
            QCOMPARE(rig.launcher.starts[0].arguments, std::vector<std::string>{rig.SketchPath()});
        }
    }

    // Upload writes the sketch as Generate does and hands it, with the values
    // written, to the window's upload; with nothing to compile it says why.
    void uploadWritesTheSketchAndHandsItOver() {
        MemoryRig rig;
        rig.settings.RegistrySavePrompt = SavePolicy::Never;
        rig.Open();
        QVERIFY(rig.Find(411)->isHidden());

        std::vector<std::string> uploaded;
        // The first member stands in for the window's upload. It receives a function that
        // generates the sketch and one that shows a status, and decides when to call them. The
        // empty second member means that nothing stands in the way, so the button is enabled.
        MemoryUpload upload{
            [&](QWidget*, const std::function<GenerationResult()>& generate, const MemoryTable&,
                const std::function<void(const QString&)>& showStatus) {
                const GenerationResult written = generate();
                uploaded.push_back(written.sketch.baseName);
                showStatus(QStringLiteral("Uploaded Memory_012912_1405.ino to ttyUSB0 in 9 s"));
            },
            std::nullopt};
        // The upload is copied into the dialog, which leaves this one usable for the second half
        // of the test, where only the reason is added.
        rig.Open(upload);
        rig.Type("7");
        rig.Click(411);
        QCOMPARE(uploaded, std::vector<std::string>{"Memory_012912_1405"});
        QVERIFY(HoldsCrlf(ReadFile(rig.SketchPath()), "    InternalMemory.MHOnHour_write(7);\n"));
        // The status handed over by the upload is the last one set and replaces the success
        // message of Generate.
        QCOMPARE(rig.Find<QLabel>(403)->text(),
                 "Uploaded Memory_012912_1405.ino to ttyUSB0 in 9 s");

        upload.whyNot = "Install a compiler.";
        rig.Open(upload);
        auto* button = rig.Find<QPushButton>(411);
        QVERIFY(!button->isHidden());
        QVERIFY(!button->isEnabled());
        QCOMPARE(button->toolTip(), "Install a compiler.");
    }

    void closeSavesNothing_data() {
        QTest::addColumn<bool>("escape");
        QTest::newRow("Close") << false;
        QTest::newRow("Escape") << true;
    }
    void closeSavesNothing() {
        QFETCH(bool, escape);
        MemoryRig rig;
        // Saved before the dialog opens, so that it starts from 6 and a stored 7 would be noticed.
        rig.store.WriteInt("Internal Memory", "MHOnHour_write", 6);
        rig.Open();
        QCOMPARE(rig.Value()->text(), "6");
        rig.Type("7");
        // Moving on makes the dialog take the 7 over into its values. Closing must drop a value
        // already collected, not just text left in the field.
        rig.Locations()->setCurrentIndex(1);
        if (escape) {
            QTest::keyClick(rig.dialog.get(), Qt::Key_Escape);
        } else {
            rig.Click(2);
        }
        QCOMPARE(rig.dialog->result(), int(QDialog::Rejected));
        QCOMPARE(rig.store.ReadInt("Internal Memory", "MHOnHour_write", -1), 6);
        // One key is still all there is: closing has not written the other locations with their
        // defaults either.
        QCOMPARE(rig.store.values().at("Internal Memory").size(), 1u);
        // A dialog made anew reads the store again. Showing 6 proves that the 7 was not kept in
        // the shared records.
        rig.Open();
        QCOMPARE(rig.Value()->text(), "6");
        QVERIFY(rig.prompter.shown().empty());
    }

    void keyboardReachesEveryControl() {
        MemoryRig rig;
        rig.settings.RegistrySavePrompt = SavePolicy::Never;
        TWInternalMemoryPage& dialog = rig.Open();
        dialog.show();
        // Keyboard focus exists only in an active window, so the focus checks and the keys below
        // depend on this wait.
        QVERIFY(QTest::qWaitForWindowActive(&dialog));
        QVERIFY(rig.Locations()->hasFocus());
        QTest::keyClick(rig.Locations(), Qt::Key_Down);
        QCOMPARE(rig.Locations()->currentText(), "MH On Minute");
        QTest::keyClick(&dialog, Qt::Key_Tab);
        QVERIFY(rig.Value()->hasFocus());
        QTest::keyClicks(rig.Value(), "5");
        // The temperature list is disabled for a number location.
        QTest::keyClick(&dialog, Qt::Key_Tab);
        QVERIFY(rig.Find(407)->hasFocus());
        // Enter presses no default button; Alt+G generates.
        QTest::keyClick(&dialog, Qt::Key_Return);
        // Return leaves the dialog open and, as the empty status shows, generates nothing.
        QVERIFY(dialog.isVisible());
        QCOMPARE(rig.Find<QLabel>(403)->text(), "");
        QTest::keyClick(&dialog, Qt::Key_G, Qt::AltModifier);
        QTRY_COMPARE(rig.Find<QLabel>(403)->text(), "Success, Generated Memory_012912_1405.ino");
        QVERIFY(HoldsCrlf(ReadFile(rig.SketchPath()), "    InternalMemory.MHOnMinute_write(5);\n"));
    }

    // Pre&view... beside Generate shows the sketch Generate would write, with
    // the value on display, as a new file; only its Generate writes.
    void previewWritesNothingAndShowsTheSketchAsNew() {
        MemoryRig rig;
        rig.settings.RegistrySavePrompt = SavePolicy::Ask;
        TWInternalMemoryPage& dialog = rig.Open();
        auto* preview = rig.Find<QPushButton>(410);
        QCOMPARE(preview->text(), "Pre&view...");
        QVERIFY(!preview->autoDefault() && !preview->isDefault());
        rig.Type("7");
        // Taken just before the first preview, so any file or folder the preview creates would
        // make the two listings differ.
        const auto before = FolderTree(rig.root.path());

        QStringList tabs;
        QString compared;
        QString differences;
        // Arms a callback for the next modal dialog: it copies the preview's tabs, compared file
        // and differences, then presses the given button. It has to be called before each preview
        // opens. The button is captured by value because the callback runs after this function has
        // returned; the rest are locals of the test and live long enough.
        const auto answer = [&](int button) {
            WhenModal([&, button](QWidget* modal) {
                auto* files =
                    modal->findChild<QTabWidget*>(QString::number(PreviewDlgIds::kFileTabs));
                QVERIFY(files);
                // The tabs are collected afresh for each preview, otherwise the second would add
                // to those of the first.
                tabs.clear();
                for (int i = 0; i < files->count(); ++i) {
                    tabs << files->tabText(i);
                }
                compared = modal->findChild<QLabel*>(QString::number(PreviewDlgIds::kComparedLabel))
                               ->text();
                differences =
                    modal->findChild<QPlainTextEdit*>(QString::number(PreviewDlgIds::kDifferences))
                        ->toPlainText();
                QTest::mouseClick(modal->findChild<QPushButton*>(QString::number(button)),
                                  Qt::LeftButton);
            });
        };
        answer(PreviewDlgIds::kCloseButton);
        dialog.show();
        QVERIFY(QTest::qWaitForWindowActive(&dialog));
        // Alt+V presses it (a shortcut clicks a moment later).
        QTest::keyClick(&dialog, Qt::Key_V, Qt::AltModifier);
        // Waiting for the tabs is enough for the checks that follow, since the callback fills the
        // other two texts in the same run.
        QTRY_COMPARE(tabs, QStringList{"Memory_012912_1405.ino"});
        QCOMPARE(compared, QString::fromStdString("New file: " + rig.SketchPath()));
        QVERIFY(differences.contains("InternalMemory.MHOnHour_write(7);"));
        QCOMPARE(FolderTree(rig.root.path()), before);
        QVERIFY(!rig.store.written());
        QVERIFY(rig.prompter.shown().empty());
        QCOMPARE(rig.Find<QLabel>(403)->text(), "");
        QCOMPARE(rig.Value()->text(), "7");

        // Its Generate is the dialog's Generate, save question included.
        rig.prompter.ExpectQuestion("Do you want to save these settings?", false);
        answer(PreviewDlgIds::kGenerateButton);
        // A mouse click is handled at once and returns after the preview has closed, so nothing
        // needs to be waited for here, unlike after Alt+V.
        rig.Click(410);
        QCOMPARE(rig.Find<QLabel>(403)->text(), "Success, Generated Memory_012912_1405.ino");
        QVERIFY(HoldsCrlf(ReadFile(rig.SketchPath()), "    InternalMemory.MHOnHour_write(7);\n"));
        QVERIFY(!rig.store.written());
    }

    void indexSavedOutsideTheListShowsNoSelectionAndIsKept() {
        MemoryRig rig;
        rig.settings.RegistrySavePrompt = SavePolicy::Never;
        rig.options.temperatureUnit = TemperatureUnit::Celsius;
        // A saved temperature is a position in the list. 700 lies inside the 1201 entries of the
        // Fahrenheit list but beyond the last Celsius entry, 667, so nothing can be selected.
        rig.store.WriteInt("Internal Memory", "OverheatTemp_write", 700);
        rig.Open();
        rig.Locations()->setCurrentIndex(kOverheatRow);
        QCOMPARE(rig.Temperatures()->currentIndex(), -1);
        // Leaving the location takes over what is shown. With no selection that must not replace
        // the saved 700 by -1.
        rig.Locations()->setCurrentIndex(0);
        rig.Locations()->setCurrentIndex(kOverheatRow);
        QCOMPARE(rig.Temperatures()->currentIndex(), -1);
        rig.Click(407);
        // The value is still computed from the index: the Celsius list starts at 26.6, that is 266
        // tenths, and 266 + 700 = 966.
        QVERIFY(
            HoldsCrlf(ReadFile(rig.SketchPath()), "    InternalMemory.OverheatTemp_write(966);\n"));
    }

    // Generate pressed in the dialog writes what `twgen --generate memory`
    // writes from the same saved settings.
    void generateWritesWhatTheHeadlessRunWrites_data() {
        QTest::addColumn<int>("libraryChoice");
        // The numbers are values of the saved DevLibraryVersion setting: 1 selects the 0.8.x
        // library and 2 the 0.9.x one.
        QTest::newRow("0.8.x") << 1;
        QTest::newRow("0.9.x") << 2;
    }
    void generateWritesWhatTheHeadlessRunWrites() {
        QFETCH(int, libraryChoice);
        TwgenHome home("1327845900");
        // The saved values reach for the edges: 300 lies above the hours of a day, and 1200 is the
        // last entry of the Fahrenheit overheat list, 200.0°F. Index 5 of the heater list means
        // 70.5°F.
        const std::string store = R"({"": {"RegistrySavePrompt": 2, "DevLibraryVersion": )" +
                                  std::to_string(libraryChoice) + R"(},
                "Internal Memory": {"MHOnHour_write": 300, "WM1Timer_write": 21600,
                    "HeaterTempOn_write": 5, "OverheatTemp_write": 1200,
                    "RFMode_write": 4, "PWMSlopeDuration5_write": 7}})";
        const std::string expected = HeadlessSketch(home, store, "memory");
        // Two empty texts would compare equal further down, so a headless run that wrote nothing
        // has to fail here.
        QVERIFY(!expected.empty());

        MemoryRig rig;
        // The store and the folders are the real ones, working on the prepared home, so the dialog
        // reads the same settings as the headless run. The rest of the services come from the rig.
        JsonSettingsStore saved(home.StorePath());
        XdgSystemFolders folders;
        Services services{saved,      rig.prompter, rig.clock,    rig.launcher,
                          folders,    rig.secrets,  rig.serial,   rig.files,
                          rig.runner, rig.checks,   rig.temporary};
        ProgramState program;
        // The order matters: the settings come from the store, the Arduino environment is set up
        // from the settings, and only then is the libraries folder known from which the installed
        // features are read.
        program.settings = AppSettings::Settle({}, saved);
        program.arduino.Initialise(program.settings, folders, rig.files, rig.prompter);
        ReadInstalledFeatures(program.features, program.arduino.paths.LibrariesFolder);
        TWInternalMemoryPage dialog(program, services);
        QTest::mouseClick(dialog.findChild<QPushButton*>("407"), Qt::LeftButton);
        const ArduinoEnvironment& arduino = program.arduino;
        // The extension is asked from the library version because it differs between the
        // generations, so the path cannot be spelled out for both rows.
        const std::string written = arduino.paths.SketchPath(
            "Memory_012912_1405", arduino.libraryVersion.SketchExtension());
        QCOMPARE(ReadFile(written), expected);
        // Generating must leave the store file as it was, down to its spacing.
        QCOMPARE(ReadFile(home.StorePath()), store);
        QVERIFY(rig.prompter.shown().empty());
    }
};

TWGEN_UI_TEST_MAIN(TWInternalMemoryPageTest)
#include "TWInternalMemoryPageTest.moc"
