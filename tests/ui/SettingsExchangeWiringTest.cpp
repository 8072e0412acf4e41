// SPDX-License-Identifier: GPL-3.0-or-later
#include <QCheckBox>
#include <QMenu>
#include <QMenuBar>
#include <QPushButton>
#include <QSet>

#include "FeatureTicks.h"
#include "MainWindowControls.h"
#include "UiTestMain.h"
#include "WindowServices.h"
#include "credentials/WifiCredentials.h"
#include "platform/JsonSettingsStore.h"
#include "program/SettingsExchange.h"
#include "resources/CommandIds.h"
#include "resources/StdPageIds.h"
#include "shell/SettingsChoice.h"
#include "widgets/NumberEdit.h"

namespace {

// Page controls are found by object name, which is the control's number in decimal, so ClickPort8
// turns this value into the name "355".
constexpr int kPort8Button = 355;
// The enumerator's number is also the object name of the device's check box. Port8Shows can
// therefore find the box straight from the value it is given.
constexpr auto kNotUsed = static_cast<int>(RelayDevice::NotUsed);
constexpr auto kAlwaysOn = static_cast<int>(RelayDevice::AlwaysOn);

// A main window on a real settings file holding the given text; boxes and
// file choices scripted.
struct FileRig {
    // The file is written before the store opens it.
    explicit FileRig(std::string_view text) : path(Written(s.root / "TWGen.json", text)) {}

    // Passes the path back so that one member initializer can both create the file and set path.
    // Since path is declared before store, the text is on disk by the time the store's constructor
    // receives the path.
    static std::string Written(const std::string& file, std::string_view text) {
        WriteFile(file, text);
        return file;
    }

    TWGenDlg& Open(LibraryMode mode) { return Open(Params(mode)); }

    // The program state is started first because the window is constructed on it. Call this once
    // per rig: a second call would replace the state while the earlier window, built on the old
    // one, still exists.
    TWGenDlg& Open(const CmdLineParams& params) {
        program = std::make_unique<ProgramState>(ProgramState::Start(params, services));
        window = std::make_unique<TWGenDlg>(services, *program);
        return *window;
    }

    // The mode comes from the caller and the save policy is fixed to Never. The test of an
    // imported mode opens with plain CmdLineParams instead, because there the values in the file
    // have to count.
    static CmdLineParams Params(LibraryMode mode) {
        CmdLineParams params;
        params.modeOverride = mode;
        params.savePolicyOverride = SavePolicy::Never;
        return params;
    }

    // The main relay's device on port 8, as its boxes show it.
    // Brings up the Main Relay page, made then if it was not yet.
    bool Port8Shows(int device) const {
        // Tab 3 is the Main Relay page, and it has to exist before ClickPort8 can find a button on
        // it.
        ShowTab(*window, 3);
        // The device boxes show one port at a time, so port 8 is picked before a box is read.
        // Clicking again after an import also makes the check independent of what was selected
        // before.
        ClickPort8();
        return window->findChild<QCheckBox*>(QString::number(device))->isChecked();
    }
    // Precondition: the Main Relay page has been made, since the result of findChild is used
    // without a null check. Port8Shows meets this by showing the tab first.
    void ClickPort8() const {
        window->findChild<QPushButton*>(QString::number(kPort8Button))->click();
    }

    // The order of these members matters. The path lies under s.root, the store is opened on the
    // path, and services is put together from the store and the parts of s. Destruction runs the
    // other way, so the window goes first and the services it was given go last.
    WindowServices s;
    std::string path;
    JsonSettingsStore store{path};
    // Everything except the store is taken from s. The prompter that a test scripts through s is
    // thus the one the window asks, while settings go to the JSON file at path.
    Services services{store,    s.prompter, s.clock,  s.launcher, s.folders,  s.secrets,
                      s.serial, s.files,    s.runner, s.checks,   s.temporary};
    std::unique_ptr<ProgramState> program;
    std::unique_ptr<TWGenDlg> window;
};

// The store of the window that imports: port 8 always on, WDT off.
constexpr std::string_view kBefore =
    R"({"Main Relay": {"Port8": 334}, "Features": {"WDT": 0}, "Later": {"kept": 1}})";

// Exports a changed store through its own window's File menu.
std::string ExportFromChangedStore(const TempDir& folder, LibraryMode mode, std::string_view text) {
    // This rig has a root folder of its own and is gone when the function returns. The exported
    // file survives because it is written to the caller's folder.
    FileRig from(text);
    const std::string exported = folder / "exported.json";
    // The choice is queued before the command is triggered, since the command asks for the file
    // name while trigger is still running.
    from.s.prompter.ExpectSaveChoice(exported);
    Command(from.Open(mode), CommandId::kExportSettings)->trigger();
    return exported;
}

}  // namespace

// File > Export Settings... and Import Settings...: core's exchange with the
// file choices, and every page showing the imported values afterwards.
class SettingsExchangeWiringTest : public QObject {
    Q_OBJECT

private Q_SLOTS:
    // Takes the character after the first ampersand of each entry, in lower case, and fails on a
    // missing or repeated one. A text of the form "I&mport" has its ampersand at index 1, so the
    // letter at index 2, m, is recorded.
    void fileMenuMnemonicsAreDistinct() {
        WindowServices s;
        ProgramState program = s.Start(Quiet());
        TWGenDlg window(s.services, program);
        QMenu* file = window.menuBar()->actions().at(0)->menu();
        QSet<QChar> letters;
        for (QAction* action : file->actions()) {
            const QString text = action->text();
            const qsizetype amp = text.indexOf(u'&');
            // Separators carry no mnemonic, and indexOf gives -1 for a text without an ampersand,
            // so they are left out before that is checked.
            if (!action->isSeparator()) {
                QVERIFY2(amp >= 0, qPrintable(text));
                const QChar letter = text.at(amp + 1).toLower();
                QVERIFY2(!letters.contains(letter), qPrintable(text));
                letters.insert(letter);
            }
        }
        // Also keeps the test from passing on an empty menu, where the loop would check nothing.
        QVERIFY(letters.contains(u'e') && letters.contains(u'm'));
    }

    void exportHoldsTheValuesAndNoSecret() {
        FileRig rig(R"({"Main Relay": {"Port8": 347}})");
        // The credentials go into the settings file and the secrets service before the window
        // opens, so there is a password that the export has to leave out.
        QCOMPARE((WifiCredentials{"admin", "s3cret"}.Store(rig.store, rig.s.secrets)),
                 SecretStatus::Done);
        // Taken after the credentials are stored, so the later comparison shows that exporting
        // leaves the settings file itself unchanged.
        const std::string stored = ReadFile(rig.path);
        // The target gets an empty folder of its own, so that any file left by the cancelled
        // export would show up in FolderTree.
        const std::string exported = rig.s.root / "out/settings.json";
        std::filesystem::create_directory(rig.s.root / "out");
        TWGenDlg& window = rig.Open(LibraryMode::Development);

        // An empty choice stands for a cancelled file dialog: the command must end without
        // creating a file.
        rig.s.prompter.ExpectSaveChoice(std::nullopt);
        Command(window, CommandId::kExportSettings)->trigger();
        QVERIFY(FolderTree(rig.s.root / "out").empty());

        rig.s.prompter.ExpectSaveChoice(exported);
        Command(window, CommandId::kExportSettings)->trigger();
        const std::string text = ReadFile(exported);
        QVERIFY(text.find("\"Port8\": 347") != std::string::npos);
        QVERIFY(text.find("\"admin\"") != std::string::npos);
        // The user name is exported, but neither the password's key nor its protected form may
        // appear in the text.
        QVERIFY(text.find("\"password\"") == std::string::npos);
        QVERIFY(text.find(rig.s.secrets.Protect("s3cret").text) == std::string::npos);
        // File choices are not counted in shown(). It stays empty after two of them, so the export
        // brought up no message or question.
        QVERIFY(rig.s.prompter.shown().empty());
        QCOMPARE(ReadFile(rig.path), stored);

        const std::vector<FileSaveRequest>& asked = rig.s.prompter.saveRequests();
        // The cancelled request is recorded too, hence two.
        QCOMPARE(asked.size(), 2u);
        QCOMPARE(asked[0].title, "Export Settings");
        QCOMPARE(asked[0].pattern, "*.json");
        QCOMPARE(asked[0].defaultSuffix, "json");
    }

    // The features go into the installed header too, which the next start
    // reads; a header that cannot be written is told, and the pages show the
    // imported values all the same.
    void importShowsTheNewValuesOnEveryPage_data() {
        QTest::addColumn<bool>("headerWritable");
        QTest::newRow("header written") << true;
        QTest::newRow("libraries folder is a file") << false;
    }
    // Exports from one rig and imports into another whose values differ, then checks each place
    // the new values must reach: the question, a page already made, a page made later, the program
    // state, the settings file and the header.
    void importShowsTheNewValuesOnEveryPage() {
        QFETCH(bool, headerWritable);
        TempDir folder;
        const std::string exported =
            ExportFromChangedStore(folder, LibraryMode::Development,
                                   R"({"Main Relay": {"Port8": 347}, "Features": {"WDT": 1}})");
        FileRig rig(kBefore);
        TWGenDlg& window = rig.Open(LibraryMode::Development);
        // The Main Relay page is made before the import, the Features page after it.
        QVERIFY(rig.Port8Shows(kAlwaysOn));
        QVERIFY(!window.program().features.IsOn(Feature::WDT));
        const std::string libraries = rig.s.sketchbook() + "/libraries";
        // With a plain file in place of the libraries folder, nothing can be created below that
        // path, so writing the header must fail. The folder is removed first because a file cannot
        // be written over a directory.
        if (!headerWritable) {
            std::filesystem::remove_all(libraries);
            WriteFile(libraries, "a file where the folder should be");
        }

        rig.s.prompter.ExpectFileChoice(exported);
        // The question has one line for each value that differs, in the words of the pages. The
        // header note follows because a feature changes; the imports below that change no feature
        // ask without it.
        rig.s.prompter.ExpectQuestion(
            "Import these settings from " + exported +
                "?\n\nFeatures / Watchdog Timer: off → on\nMain Relay / Port 8: Always ON → Not "
                "Used\n\n" +
                std::string(kFeaturesHeaderToBeRewritten),
            true);
        Command(window, CommandId::kImportSettings)->trigger();
        // The rows hold the same two changes under their stored section and key names, with raw
        // numbers: "Always ON → Not Used" in the question is "334 → 347" here.
        const std::vector<QuestionRow>& rows = rig.s.prompter.lists().at(0).rows;
        QCOMPARE(rows.size(), 2u);
        QCOMPARE(rows[0].stored, "Features / WDT: 0 → 1");
        QCOMPARE(rows[1].stored, "Main Relay / Port8: 334 → 347");
        QVERIFY(rig.Port8Shows(kNotUsed));
        QVERIFY(window.program().features.IsOn(Feature::WDT));
        ShowTab(window, 2);
        // This tab is shown for the first time here, so its page is built from the state after the
        // import.
        QCOMPARE(FeatureItem(&window, Feature::WDT)->checkState(0), Qt::Checked);
        // The imported file has no such section, so the value from kBefore must survive: an import
        // merges into the store and does not replace it.
        QCOMPARE(rig.store.ReadInt("Later", "kept", 0), 1);
        QCOMPARE(rig.s.prompter.fileRequests().at(0).pattern, "*.json");

        const std::vector<std::string> messages = rig.s.prompter.messages();
        if (headerWritable) {
            QVERIFY(messages.empty());
            QVERIFY(ReadFile(rig.s.headerPath()).find("#define WDT\r\n") != std::string::npos);
            // Starts a second program state on the same services, so it can only know the feature
            // from what the import wrote.
            const ProgramState restarted =
                ProgramState::Start(FileRig::Params(LibraryMode::Development), rig.services);
            QVERIFY2(restarted.features.IsOn(Feature::WDT), "the next start keeps the import");
        } else {
            QCOMPARE(messages.size(), 1u);
            // Only the beginning is compared; the detail after the blank line is left open.
            QVERIFY2(messages[0].starts_with("Unable to generate Tidewarden_Features.h:\n\n"),
                     messages[0].c_str());
        }
    }

    void importShowsTheStandardPageNumbers() {
        TempDir folder;
        const std::string exported = ExportFromChangedStore(
            folder, LibraryMode::Standard, R"({"Standard Libraries": {"MHDelay": 7}})");
        FileRig rig(R"({"Standard Libraries": {"MHDelay": 5}})");
        TWGenDlg& window = rig.Open(LibraryMode::Standard);
        // The pointer is taken before the import and read again after it, so the import has to
        // update this very widget and not rebuild the page.
        auto* delay = window.findChild<NumberEdit*>(QString::number(StdPageIds::kMHDelay));
        QCOMPARE(delay->text(), "5");

        rig.s.prompter.ExpectFileChoice(exported);
        rig.s.prompter.ExpectQuestion(
            "Import these settings from " + exported + "?\n\nStandard Libraries / MHDelay: 5 → 7",
            true);
        Command(window, CommandId::kImportSettings)->trigger();
        QCOMPARE(delay->text(), "7");
    }

    void answeringNoWritesNothingAndKeepsThePages() {
        TempDir folder;
        const std::string exported = ExportFromChangedStore(folder, LibraryMode::Development,
                                                            R"({"Main Relay": {"Port8": 347}})");
        FileRig rig(kBefore);
        TWGenDlg& window = rig.Open(LibraryMode::Development);
        ShowTab(window, 2);
        // Ticked in the window but not in the file. The tick must outlast a declined import, and
        // it is not listed in the question, which names only the port.
        QVERIFY(TickFeature(&window, Feature::WDT, true));

        rig.s.prompter.ExpectFileChoice(exported);
        rig.s.prompter.ExpectQuestion("Import these settings from " + exported +
                                          "?\n\nMain Relay / Port 8: Always ON → Not Used",
                                      false);
        Command(window, CommandId::kImportSettings)->trigger();
        // The file has to match byte for byte, so even rewriting equal values in another layout
        // would fail.
        QCOMPARE(ReadFile(rig.path), kBefore);
        QVERIFY(rig.Port8Shows(kAlwaysOn));
        QCOMPARE(FeatureItem(&window, Feature::WDT)->checkState(0), Qt::Checked);
        QVERIFY(rig.s.prompter.messages().empty());

        rig.s.prompter.ExpectFileChoice(std::nullopt);
        Command(window, CommandId::kImportSettings)->trigger();
        QCOMPARE(ReadFile(rig.path), kBefore);
        // The one box is the question declined above. Cancelling the file choice adds none, so the
        // command ends before it asks.
        QVERIFY(rig.s.prompter.shown().size() == 1u);
    }

    void importedModeAsksToRestartAndMarksTheCaption() {
        TempDir folder;
        // The exporting window runs in Development mode by override while its store holds 0. The
        // question below offers Standard Libraries, so the export carries the stored value and not
        // the mode in force.
        const std::string exported =
            ExportFromChangedStore(folder, LibraryMode::Development,
                                   R"({"": {"DevelopmentLibraries": 0, "RegistrySavePrompt": 2}})");
        FileRig rig(R"({"": {"DevelopmentLibraries": 1}})");
        // No overrides here: the stored 1 decides the mode, and the missing save policy is what
        // the question calls "(none)".
        TWGenDlg& window = rig.Open(CmdLineParams());

        rig.s.prompter.ExpectFileChoice(exported);
        rig.s.prompter.ExpectQuestion(
            "Import these settings from " + exported +
                "?\n\nSettings / Application Mode: Development Libraries → Standard Libraries "
                "(Deprecated)\nSettings / Save Settings: (none) → Never",
            true);
        // The import asks twice, first about the values and then about restarting. The answers are
        // queued in that order, and this one declines the restart.
        rig.s.prompter.ExpectQuestion(std::string(kRestartQuestion), false);
        Command(window, CommandId::kImportSettings)->trigger();
        QCOMPARE(rig.s.prompter.messages(),
                 std::vector<std::string>{std::string(kRestartLaterNote)});
        QCOMPARE(window.windowTitle(),
                 QStringLiteral("Tidewarden Zivodariz - Restart Required to Switch Modes"));
        QVERIFY(Command(window, CommandId::kRestart));
        // Declining leaves the flag clear, but the restart command is now there to be used later.
        QVERIFY(!window.restartFlag());
        // The save policy takes effect in the running program at once, while the change of mode is
        // left to a restart.
        QCOMPARE(window.program().settings.RegistrySavePrompt, SavePolicy::Never);
        QCOMPARE(Tabs(window)->count(), 5);
    }

    void aRefusedFileIsNamedAndWritesNothing_data() {
        QTest::addColumn<QString>("content");
        QTest::addColumn<QString>("problem");
        QTest::newRow("not JSON") << "Port8=347\n"
                                  << "It is not JSON text";
        // This row is well-formed JSON with the expected format and version, and fails only
        // because 347 is given in quotes. The message must name the key at fault.
        QTest::newRow("a text for a number")
            << R"({"format": "TWGen settings", "formatVersion": 1, "sections": {"Main Relay": {"Port8": "347"}}})"
            << "Port8";
    }
    // No question is scripted, since a bad file has to be refused before the user is asked to
    // confirm anything.
    void aRefusedFileIsNamedAndWritesNothing() {
        QFETCH(QString, content);
        QFETCH(QString, problem);
        TempDir folder;
        const std::string bad = folder / "bad.json";
        WriteFile(bad, content.toStdString());
        FileRig rig(kBefore);
        TWGenDlg& window = rig.Open(LibraryMode::Development);

        rig.s.prompter.ExpectFileChoice(bad);
        Command(window, CommandId::kImportSettings)->trigger();
        QCOMPARE(ReadFile(rig.path), kBefore);
        QVERIFY(rig.Port8Shows(kAlwaysOn));
        const std::vector<std::string> messages = rig.s.prompter.messages();
        QCOMPARE(messages.size(), 1u);
        const QString message = QString::fromStdString(messages[0]);
        // The message is checked in three parts: a fixed start naming the file, a fixed end, and
        // the row's problem somewhere in it. The exact wording of the reason can change as long as
        // it still contains that text.
        QVERIFY2(message.startsWith(QString::fromStdString(
                     "The settings could not be imported from " + bad + ":\n\n")),
                 qPrintable(message));
        QVERIFY2(message.endsWith("\n\nNothing was changed."), qPrintable(message));
        QVERIFY2(message.contains(problem), qPrintable(message));
    }
};

// The moc file is included after this line because a class with Q_OBJECT is defined in a source
// file and not in a header.
TWGEN_UI_TEST_MAIN(SettingsExchangeWiringTest)
#include "SettingsExchangeWiringTest.moc"
