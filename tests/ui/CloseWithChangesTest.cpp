// SPDX-License-Identifier: GPL-3.0-or-later
#include <QCheckBox>
#include <QComboBox>
#include <QLineEdit>
#include <QMenu>
#include <QMenuBar>
#include <QPushButton>
#include <QRadioButton>
#include <memory>

#include "FeatureTicks.h"
#include "MainWindowControls.h"
#include "UiActions.h"
#include "UiTestMain.h"
#include "WindowServices.h"
#include "platform/JsonSettingsStore.h"
#include "program/CloseRule.h"
#include "resources/CommandIds.h"
#include "resources/ControllerPageIds.h"
#include "resources/CustomMenuPageIds.h"
#include "resources/RelayPageIds.h"
#include "resources/StdPageIds.h"
#include "shell/Generation.h"
#include "shell/SettingsChoice.h"
#include "widgets/NumberEdit.h"

namespace {

// What the user changes before closing.
enum class Change { Nothing, FeedingModePort1, FeatureTick, MenuLabel, Celsius, StandardNumber };

// How the user closes the window.
enum class Way { CloseButton, FileExit, CloseBox, CtrlQ };

// A main window on a real settings file, boxes scripted.
struct CloseRig {
    // This body runs after the member initializers, so path and store exist already, and the file
    // is in place before Open starts the program on it. The seeded 3 is the value the tests see
    // staying or changing.
    CloseRig() { WriteFile(path, R"({"Main Relay": {"FeedingModePorts": 3}})"); }

    // Overrides the mode and the save policy, so neither depends on what the settings file holds.
    // The program is made before the window because the window is built on it. Call this once per
    // rig: a second call would replace the program while the first window, built on the old one,
    // still exists.
    TWGenDlg& Open(LibraryMode mode, SavePolicy policy) {
        CmdLineParams params;
        params.modeOverride = mode;
        params.savePolicyOverride = policy;
        program = std::make_unique<ProgramState>(ProgramState::Start(params, services));
        // Set after Start, so it replaces whatever Start put there, and before the window is
        // built. The restart test counts the launcher's starts, so another launch would upset its
        // figure.
        program->settings.LaunchArduino = LaunchPolicy::Never;
        window = std::make_unique<TWGenDlg>(services, *program);
        window->show();
        // Qt gives a window's shortcuts their keys only while that window is active, which Ctrl+Q
        // depends on. The save policy test also waits for the activation before it goes on.
        QApplication::setActiveWindow(window.get());
        return *window;
    }

    // A value of the settings file as a later start reads it.
    StoredValue::Value Stored(const std::string& section, const std::string& name) const {
        // Opens a new store on every call, so the answer comes from the file and not from anything
        // the program's own store may hold in memory. Read-only access suits a check that must not
        // change what it looks at.
        JsonSettingsStore later(path, JsonSettingsStore::Access::ReadOnly);
        for (StoredValue& value : later.ReadAll()) {
            if (value.section == section && value.name == name) {
                return value.value;
            }
        }
        // A missing value gets a text of its own, so "absent before and absent after" compares as
        // equal. A row that must not save thus also notices a value newly added to the file.
        return std::string("(none)");
    }

    // Makes the change as the user does; the value it leaves in the file once saved.
    StoredValue::Value Make(Change change) const {
        // The checkbox cases click, and a click toggles, so each one counts on the state Open
        // left. Call this once after Open; a second call with the same change could undo the
        // first.
        TWGenDlg& w = *window;
        switch (change) {
            case Change::Nothing:
                break;
            case Change::FeedingModePort1:
                ShowTab(w, 3);
                ClickButton(Control<QCheckBox>(&w, RelayPageIds::kFeedingModeRow));
                // The whole stored number is compared, not one flag. The constructor wrote 3,
                // which has bits 0 and 1 set; 0xB1 has bits 0, 4, 5 and 7, so saving this one
                // click clears bit 1 and sets three others.
                return 0xB1;
            case Change::FeatureTick: {
                // Ticked and not stored in the set: the page is not left.
                ShowTab(w, 2);
                // The new state is the opposite of the present one, so this is a real change
                // whichever way the feature starts. The value returned follows it: off at the
                // start gives 1 in the file, on gives 0.
                const bool on = !program->features.IsOn(Feature::WDT);
                TickFeature(&w, Feature::WDT, on);
                return on ? 1 : 0;
            }
            case Change::MenuLabel:
                ShowTab(w, 4);
                // The case makes two changes, the box and the text, but the test compares only the
                // text: ValueOf names Label1 for it.
                ClickButton(Control<QCheckBox>(&w, CustomMenuPageIds::kEnable));
                RetypeText(Control<QLineEdit>(&w, CustomMenuPageIds::kLabel), "Feed");
                return std::string("Feed");
            case Change::Celsius:
                ShowTab(w, 1);
                ClickButton(Control<QRadioButton>(&w, ControllerPageIds::kCelsiusRadio));
                return 1;
            case Change::StandardNumber:
                // Needs a window opened in Standard mode, which the save policy test picks for
                // this change alone. The text goes into the line edit inside the NumberEdit, as
                // that child takes the typing.
                RetypeText(Control<NumberEdit>(&w, StdPageIds::kMHDelay)->findChild<QLineEdit*>(),
                           "7");
                return 7;
        }
        // Only Nothing gets here, as the other cases return. It is the number the constructor
        // wrote; the row for Nothing has saved false, so the test compares with the value read
        // beforehand instead.
        return 3;
    }

    // The value the change leaves in the file when it is saved.
    static std::pair<std::string, std::string> ValueOf(Change change) {
        // Must stay in step with Make: the pair names the place where the value Make returns is
        // looked up. Nothing shares the place of FeedingModePort1 because the constructor seeds
        // it, so there is a real value to find unchanged.
        switch (change) {
            case Change::Nothing:
            case Change::FeedingModePort1:
                return {"Main Relay", "FeedingModePorts"};
            case Change::FeatureTick:
                return {"Features", "WDT"};
            case Change::MenuLabel:
                return {"Custom Menu", "Label1"};
            case Change::Celsius:
                return {"Controller", "TemperatureUnit"};
            case Change::StandardNumber:
                return {"Standard Libraries", "MHDelay"};
        }
        // Each enumerator returns above; this only gives the function a result for a value outside
        // the enum.
        return {};
    }

    void Close(Way way) const {
        TWGenDlg& w = *window;
        switch (way) {
            case Way::CloseButton:
                Button(w, 1019)->click();
                break;
            case Way::FileExit:
                Command(w, CommandId::kExit)->trigger();
                break;
            case Way::CloseBox:
                // close() sends the close event directly, so the window has decided by the time it
                // returns. The wait at the end matters for the ways that only post their request.
                w.close();
                break;
            case Way::CtrlQ:
                QTest::keyClick(&w, Qt::Key_Q, Qt::ControlModifier);
                break;
        }
        // The close request of the button and the menu is posted.
        QTest::qWait(20);
    }

    // The order of these members matters. path needs s.root, store needs path, services is built
    // from store and s, and program and window are built on services. Destruction runs backwards,
    // so the window goes first and the things it was built on go after it.
    WindowServices s;
    std::string path = s.root / "TWGen.json";
    JsonSettingsStore store{path};
    Services services{store,    s.prompter, s.clock,  s.launcher, s.folders,  s.secrets,
                      s.serial, s.files,    s.runner, s.checks,   s.temporary};
    std::unique_ptr<ProgramState> program;
    std::unique_ptr<TWGenDlg> window;
};

// A store whose batches cannot be kept, as with a settings file that cannot be replaced.
class UnkeptStore : public MemorySettingsStore {
public:
    // The individual writes go on as in the base class and only the end of the batch reports
    // failure, so a save runs its full course before it learns that nothing was kept.
    bool EndBatch() override { return false; }
};

}  // namespace

// addColumn and QFETCH carry these enums through QVariant, which needs them declared as metatypes.
// The macro specializes a Qt template, so it must stand outside the unnamed namespace.
Q_DECLARE_METATYPE(Change)
Q_DECLARE_METATYPE(Way)
Q_DECLARE_METATYPE(SavePolicy)

// Close, File > Exit, the close box and Ctrl+Q with changes on the pages: the
// save policy's question, what each answer leaves in the settings file, and
// the window kept by Cancel or a failed save.
class CloseWithChangesTest : public QObject {
    Q_OBJECT

private Q_SLOTS:
    // Only Cancel keeps the window open. Yes and Always save, No and Never close without saving,
    // and an unchanged window closes without a question even under Ask.
    void closingFollowsTheSavePolicy_data() {
        QTest::addColumn<Change>("change");
        QTest::addColumn<Way>("way");
        QTest::addColumn<SavePolicy>("policy");
        QTest::addColumn<int>("answer");  // an Answer, or -1 when nothing is asked
        QTest::addColumn<bool>("closes");
        QTest::addColumn<bool>("saved");
        // The column is a plain int so that it can hold "no question" beside the answers. The test
        // scripts an answer only for 0 and above, so no Answer used here may be negative.
        const int none = -1;
        const int yes = int(Answer::Yes);
        const int no = int(Answer::No);
        const int cancel = int(Answer::Cancel);
        QTest::newRow("mode box, Close, prompt, Yes")
            << Change::FeedingModePort1 << Way::CloseButton << SavePolicy::Ask << yes << true
            << true;
        QTest::newRow("mode box, Exit, prompt, No")
            << Change::FeedingModePort1 << Way::FileExit << SavePolicy::Ask << no << true << false;
        QTest::newRow("mode box, close box, prompt, Cancel")
            << Change::FeedingModePort1 << Way::CloseBox << SavePolicy::Ask << cancel << false
            << false;
        QTest::newRow("mode box, Ctrl+Q, always")
            << Change::FeedingModePort1 << Way::CtrlQ << SavePolicy::Always << none << true << true;
        QTest::newRow("mode box, close box, never") << Change::FeedingModePort1 << Way::CloseBox
                                                    << SavePolicy::Never << none << true << false;
        QTest::newRow("feature ticked, Close, prompt, Yes")
            << Change::FeatureTick << Way::CloseButton << SavePolicy::Ask << yes << true << true;
        QTest::newRow("menu label, Ctrl+Q, always")
            << Change::MenuLabel << Way::CtrlQ << SavePolicy::Always << none << true << true;
        QTest::newRow("Celsius, Exit, prompt, Yes")
            << Change::Celsius << Way::FileExit << SavePolicy::Ask << yes << true << true;
        QTest::newRow("standard number, Close, prompt, Yes")
            << Change::StandardNumber << Way::CloseButton << SavePolicy::Ask << yes << true << true;
        QTest::newRow("standard number, close box, prompt, Cancel")
            << Change::StandardNumber << Way::CloseBox << SavePolicy::Ask << cancel << false
            << false;
        QTest::newRow("nothing changed, Close, prompt")
            << Change::Nothing << Way::CloseButton << SavePolicy::Ask << none << true << false;
    }
    void closingFollowsTheSavePolicy() {
        QFETCH(Change, change);
        QFETCH(Way, way);
        QFETCH(SavePolicy, policy);
        QFETCH(int, answer);
        QFETCH(bool, closes);
        QFETCH(bool, saved);
        // Each row gets a rig of its own, so a value saved by one row cannot be the "before" of
        // the next.
        CloseRig rig;
        const LibraryMode mode =
            change == Change::StandardNumber ? LibraryMode::Standard : LibraryMode::Development;
        TWGenDlg& window = rig.Open(mode, policy);
        QVERIFY(QTest::qWaitForWindowActive(&window));
        const auto [section, name] = CloseRig::ValueOf(change);
        // Read after Open and before Make, so anything written while starting belongs to the
        // baseline and a difference found later comes from the change or the close.
        const StoredValue::Value before = rig.Stored(section, name);
        const StoredValue::Value changed = rig.Make(change);
        if (answer >= 0) {
            // Scripted before Close, because the question comes up while the window is closing.
            rig.s.prompter.ExpectChoice(kSaveBeforeClosingQuestion, Answer(answer));
        }
        rig.Close(way);

        QCOMPARE(!window.isVisible(), closes);
        QVERIFY(rig.s.prompter.messages().empty());
        // For the mode box this expects 0xB1 after Yes or Always, and after No, Cancel or Never
        // the number read before the change.
        QVERIFY(rig.Stored(section, name) == (saved ? changed : before));
        // The constructor's file has no Port1, so finding one shows that the save wrote more than
        // the one value that was changed.
        if (change == Change::FeedingModePort1 && saved) {
            QVERIFY2(rig.Stored("Main Relay", "Port1") != StoredValue::Value(std::string("(none)")),
                     "the whole relay is saved, as after a Generate");
        }
    }

    // Celsius chosen comes back at the next start, saved by Generate or on Close.
    void temperatureUnitComesBackAfterARestart_data() {
        QTest::addColumn<bool>("byGenerate");
        QTest::newRow("saved by Generate") << true;
        QTest::newRow("saved on Close") << false;
    }
    void temperatureUnitComesBackAfterARestart() {
        QFETCH(bool, byGenerate);
        CloseRig rig;
        TWGenDlg& first = rig.Open(LibraryMode::Development, SavePolicy::Always);
        rig.Make(Change::Celsius);
        if (byGenerate) {
            Button(first, 1004)->click();
            QVERIFY(Status(first).startsWith("Success, Generated "));
            // Only Generate's save, then.
            rig.program->settings.RegistrySavePrompt = SavePolicy::Never;
        }
        // In the Generate row the policy is Never by now, so this close adds no save and Celsius
        // must already be in the file. In the other row the policy is still Always and this close
        // is what saves it.
        first.close();
        QVERIFY(!first.isVisible());

        // A second store on the same path, not the rig's own, so the choice can reach the second
        // program only through the file. The other services are shared with the first run.
        JsonSettingsStore later(rig.path);
        Services services{later,         rig.s.prompter, rig.s.clock,    rig.s.launcher,
                          rig.s.folders, rig.s.secrets,  rig.s.serial,   rig.s.files,
                          rig.s.runner,  rig.s.checks,   rig.s.temporary};
        // Started without overrides, as a plain start would be. The option is checked first and
        // then the radio button, so a failure tells loading from showing.
        ProgramState program = ProgramState::Start({}, services);
        QCOMPARE(program.options.temperatureUnit, TemperatureUnit::Celsius);
        TWGenDlg second(services, program);
        ShowTab(second, 1);
        QVERIFY(Control<QRadioButton>(&second, ControllerPageIds::kCelsiusRadio)->isChecked());
    }

    // A save the file cannot keep is told, and the window stays for another try.
    void failedSaveKeepsTheWindow() {
        // Built by hand instead of with CloseRig, whose store is a real file that does keep its
        // batches.
        WindowServices s;
        UnkeptStore unkept;
        Services services{unkept,   s.prompter, s.clock,  s.launcher, s.folders,  s.secrets,
                          s.serial, s.files,    s.runner, s.checks,   s.temporary};
        CmdLineParams params;
        params.savePolicyOverride = SavePolicy::Always;
        ProgramState program = ProgramState::Start(params, services);
        TWGenDlg window(services, program);
        window.show();
        ShowTab(window, 3);
        ClickButton(Control<QCheckBox>(&window, RelayPageIds::kFeedingModeRow + 1));
        window.close();
        QVERIFY(window.isVisible());
        // The whole list is compared, so the message must appear once and nothing else may be
        // told.
        QCOMPARE(s.prompter.messages(), std::vector<std::string>{std::string(kSettingsNotSaved)});
    }

    // A restart runs the same rule: Cancel keeps the window and leaves the
    // restart due in the File menu; Yes saves, closes and restarts.
    void restartAsksFirst() {
        CloseRig rig;
        TWGenDlg& window = rig.Open(LibraryMode::Development, SavePolicy::Ask);
        rig.Make(Change::Celsius);
        // Both answers are scripted up front because one run of the Settings command leads through
        // both questions: restart is accepted, then the save question is cancelled.
        rig.s.prompter.ExpectQuestion(kRestartQuestion, true);
        rig.s.prompter.ExpectChoice(kSaveBeforeClosingQuestion, Answer::Cancel);
        // Must be set before the command is triggered: a modal dialog holds up trigger() until it
        // closes, so its widgets can be worked only from a callback.
        WhenModal([](QWidget* dialog) {
            Control<QComboBox>(dialog, 1014)->setCurrentIndex(0);
            Control<QPushButton>(dialog, 1)->click();
        });
        Command(window, CommandId::kSettings)->trigger();
        QTest::qWait(20);
        QVERIFY(window.isVisible());
        // Cancel must leave no half-done restart: nothing launched and the flag not set, while the
        // File menu now offers the command for later.
        QVERIFY(rig.s.launcher.starts.empty());
        QVERIFY(!window.restartFlag());
        QAction* restart = Command(window, CommandId::kRestart);
        QVERIFY(restart);

        // Only the save question is scripted this time, since choosing the menu command already
        // says that a restart is wanted.
        rig.s.prompter.ExpectChoice(kSaveBeforeClosingQuestion, Answer::Yes);
        restart->trigger();
        // Polls instead of checking once, because the close may arrive through a posted event.
        QTRY_VERIFY(!window.isVisible());
        QCOMPARE(rig.s.launcher.starts.size(), std::size_t{1});
        QVERIFY(rig.Stored("Controller", "TemperatureUnit") == StoredValue::Value(1));
    }
};

// The test class is defined in this source file, so the .moc file with its generated code is
// included after it; without that, the class would not link.
TWGEN_UI_TEST_MAIN(CloseWithChangesTest)
#include "CloseWithChangesTest.moc"
