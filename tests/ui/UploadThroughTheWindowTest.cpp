// SPDX-License-Identifier: GPL-3.0-or-later
#include <QComboBox>
#include <QLabel>
#include <QPlainTextEdit>
#include <QProgressBar>
#include <QPushButton>
#include <QRadioButton>
#include <QTimer>
#include <QTreeWidget>
#include <algorithm>
#include <filesystem>
#include <memory>
#include <string>
#include <variant>

#include "MainWindowControls.h"
#include "ScopedEnvironment.h"
#include "UiActions.h"
#include "UiTestMain.h"
#include "platform/JsonSettingsStore.h"
#include "platform/PosixFileReplacer.h"
#include "platform/PosixProcessRunner.h"
#include "platform/PosixSerialPorts.h"
#include "platform/PosixTemporaryFolders.h"
#include "platform/XdgSystemFolders.h"
#include "program/CloseRule.h"
#include "program/GenerationInputs.h"
#include "resources/CommandIds.h"
#include "resources/ControlIds.h"
#include "resources/ControllerPageIds.h"
#include "resources/UploadDlgIds.h"
#include "support/FakeSecretProtector.h"
#include "support/FakeSystemChecks.h"
#include "support/FixedClock.h"
#include "support/RecordingLauncher.h"
#include "support/ScriptedPrompter.h"
#include "support/SimulatedBoard.h"
#include "support/TwgenHome.h"
#include "support/UploadTools.h"
#include "upload/MemoryFingerprint.h"
#include "upload/ui/UploadDlg.h"

namespace {

using Bootloader = SimulatedBoard::Bootloader;

// What the settings file holds before the upload: a value of a page this
// mode does not show.
constexpr std::string_view kStoredSettings = R"({"Standard Libraries": {"MHDelay": 7}})";

// The sketches the fixed clock names.
const std::string kControllerSketch = "TW_032912_0134";
const std::string kMemorySketch = "Memory_032912_0134";

// Puts the upload's tools and the settings file into the home; the file's path.
std::string PrepareHome(const TwgenHome& home) {
    InstallUploadTools(home.path());
    std::filesystem::create_directories(home / "tmp");
    WriteFile(home.StorePath(), kStoredSettings);
    return home.StorePath();
}

// The main window on the platform's real tools, serial ports, temporary
// folders, files and settings file, in a home of its own holding the
// stand-in compiler and avrdude, with a simulated Uno on the one serial port
// tested. The boxes are scripted, the clock fixed at 03/29/2012 01:34, no IDE
// is started, and secrets are kept without the real cipher.
struct UploadRig {
    UploadRig() {
        environment.Set("HOME", home.path());
        environment.Set("XDG_CONFIG_HOME", home / ".config");
        environment.Set("PATH", home / "bin");
        environment.Set("TMPDIR", home / "tmp");
        // The stand-in notes each compile's arguments here.
        environment.Set("STANDIN_LOG", home / "compiles");
    }

    TWGenDlg& Open() {
        CmdLineParams params;
        params.modeOverride = LibraryMode::Development;
        params.savePolicyOverride = SavePolicy::Ask;
        program = std::make_unique<ProgramState>(ProgramState::Start(params, services));
        program->settings.LaunchArduino = LaunchPolicy::Never;
        window = std::make_unique<TWGenDlg>(services, *program);
        window->show();
        QApplication::setActiveWindow(window.get());
        return *window;
    }

    // A value of the settings file as a later start reads it, as text; "(none)" when absent.
    QString Stored(std::string_view section, std::string_view name) const {
        JsonSettingsStore later(storePath, JsonSettingsStore::Access::ReadOnly);
        for (const StoredValue& value : later.ReadAll()) {
            if (value.section == section && value.name == name) {
                if (const int* number = std::get_if<int>(&value.value)) {
                    return QString::number(*number);
                }
                return QString::fromStdString(std::get<std::string>(value.value));
            }
        }
        return QStringLiteral("(none)");
    }

    // The folder of a sketch written, and its main file.
    std::string SketchFolder(const std::string& name) const { return home / ("Arduino/" + name); }
    std::string SketchFile(const std::string& name) const {
        return SketchFolder(name) + "/" + name +
               std::string(program->arduino.libraryVersion.SketchExtension());
    }

    TwgenHome home;
    const std::string storePath = PrepareHome(home);
    SimulatedBoard board{Bootloader::Optiboot};
    ScopedEnvironment environment;
    JsonSettingsStore store{storePath};
    ScriptedPrompter prompter;
    FixedClock clock{2012, 3, 29, 1, 34};
    RecordingLauncher launcher;
    XdgSystemFolders folders;
    FakeSecretProtector secrets;
    PosixSerialPorts serial{board.device()};
    PosixFileReplacer files;
    PosixProcessRunner runner;
    FakeSystemChecks checks;
    PosixTemporaryFolders temporary;
    Services services{store,  prompter, clock,  launcher, folders,  secrets,
                      serial, files,    runner, checks,   temporary};
    std::unique_ptr<ProgramState> program;
    std::unique_ptr<TWGenDlg> window;
};

// What the Upload to Controller dialog shows once its run has ended; it is
// then closed with its Close button, as the user does. Polled, since the
// window's Upload holds the dialog in its own event loop until it closes.
struct UploadDialogEnd {
    UploadDialogEnd() {
        QObject::connect(&poll, &QTimer::timeout, [this] {
            auto* dialog = qobject_cast<UploadDlg*>(QApplication::activeModalWidget());
            if (!dialog || dialog->running()) {
                return;
            }
            poll.stop();
            Note(dialog);
            ClickButton(Control<QPushButton>(dialog, ControlId::kUploadClose));
        });
        poll.start(10);
    }

    void Note(UploadDlg* dialog) {
        seen = true;
        QTreeWidget* tree = Control<QTreeWidget>(dialog, ControlId::kUploadSteps);
        for (int row = 0; row < tree->topLevelItemCount(); ++row) {
            steps << tree->topLevelItem(row)->text(0) + ": " + tree->topLevelItem(row)->text(1);
        }
        findDetail = tree->topLevelItem(0)->text(2);
        sentence = Control<QLabel>(dialog, ControlId::kUploadSentence)->text();
        progress = Control<QProgressBar>(dialog, ControlId::kUploadProgress)->value();
        closeText = Control<QPushButton>(dialog, ControlId::kUploadClose)->text();
        auto* log = Control<QPlainTextEdit>(dialog, ControlId::kUploadLog);
        logShown = log->isVisible();
        output = log->toPlainText();
    }

    QTimer poll;
    bool seen = false;
    QStringList steps;
    QString findDetail;
    QString sentence;
    int progress = -1;
    QString closeText;
    bool logShown = true;
    QString output;
};

}  // namespace

// An Upload from the Controller page through the real platform: the sketch
// the page writes is compiled by the stand-in arduino-cli and flashed by the
// real avrdude into a simulated Uno found on its pseudo-terminal. The dialog
// ends in success, the status tells it, the board's flash holds the
// application, and what the user chose stays on the page and is saved or
// not as answered.
class UploadThroughTheWindowTest : public QObject {
    Q_OBJECT

private Q_SLOTS:
    void uploadsAndKeepsWhatTheUserChose_data() {
        // Controller > Upload to Controller..., else the page's Upload button.
        QTest::addColumn<bool>("fromMenu");
        QTest::addColumn<bool>("memoryFirst");  // the answer to the memory question
        QTest::addColumn<bool>("save");         // the answer to each save question
        QTest::newRow("Upload button, controller sketch, settings saved") << false << false << true;
        QTest::newRow("menu command, memory sketch first, settings not saved")
            << true << true << false;
    }
    void uploadsAndKeepsWhatTheUserChose() {
        QFETCH(bool, fromMenu);
        QFETCH(bool, memoryFirst);
        QFETCH(bool, save);
        UploadRig rig;
        TWGenDlg& window = rig.Open();
        QVERIFY(QTest::qWaitForWindowExposed(&window));
        ShowTab(window, 1);
        auto* celsius = Control<QRadioButton>(&window, ControllerPageIds::kCelsiusRadio);
        ClickButton(celsius);
        auto* pwmSlope = Control<QComboBox>(&window, ControllerPageIds::kPwmSlopeList);
        pwmSlope->setFocus();
        QTest::keyClick(pwmSlope, Qt::Key_Down);
        QVERIFY(celsius->isChecked());
        QCOMPARE(pwmSlope->currentText(), QStringLiteral("Yes"));

        rig.prompter.ExpectChoice(kUploadMemoryFirstQuestion,
                                  memoryFirst ? Answer::Yes : Answer::No);
        if (memoryFirst) {
            rig.prompter.ExpectQuestion(kSaveSettingsQuestion, save);
        }
        rig.prompter.ExpectQuestion(kSaveSettingsQuestion, save);
        UploadDialogEnd end;
        if (fromMenu) {
            Command(window, CommandId::kUpload)->trigger();
        } else {
            ClickButton(Button(window, ControlId::kUpload));
        }
        QVERIFY(end.seen);

        // The dialog: every step done, the bar full, the success sentence;
        // the log stays under Details and holds what the tools printed.
        const QString ext = QString::fromStdString(
            std::string(rig.program->arduino.libraryVersion.SketchExtension()));
        const QString controller = QString::fromStdString(kControllerSketch) + ext;
        const QString memory = QString::fromStdString(kMemorySketch) + ext;
        QStringList steps{"Find the controller: Done"};
        if (memoryFirst) {
            steps << "Compile " + memory + ": Done";
        }
        steps << "Compile " + controller + ": Done";
        if (memoryFirst) {
            steps << "Upload " + memory + ": Done"
                  << "Verify " + memory + ": Done"
                  << "Let the memory sketch store the values: Done";
        }
        steps << "Upload " + controller + ": Done"
              << "Verify " + controller + ": Done";
        QCOMPARE(end.steps, steps);
        const QString port = QString::fromStdString(rig.board.device().substr(5));
        QCOMPARE(end.findDetail, port + ": Arduino Uno (115200 baud bootloader)");
        const QString uploaded =
            "Uploaded " + (memoryFirst ? memory + " and " : QString()) + controller + " to " + port;
        QVERIFY2(end.sentence.startsWith(uploaded + " in ") && end.sentence.endsWith(" s"),
                 qPrintable(end.sentence));
        QCOMPARE(end.progress, 100);
        QCOMPARE(end.closeText, QStringLiteral("Close"));
        QVERIFY(!end.logShown);
        QVERIFY2(end.output.contains("bytes of flash verified"), qPrintable(end.output));

        // The window: the status and the port pane tell the upload; the page
        // still shows what the user chose; no box but the questions came up.
        QCOMPARE(Status(window), end.sentence);
        QCOMPARE(window.findChild<DlgStatusBar*>()->controllerPort(), port);
        QVERIFY(celsius->isChecked());
        QCOMPARE(pwmSlope->currentText(), QStringLiteral("Yes"));
        QVERIFY(rig.prompter.messages().empty());

        // What was compiled is the sketch the page wrote, with the user's choices.
        const std::string sketch = ReadFile(rig.SketchFile(kControllerSketch));
        QVERIFY(sketch.find("SetTemperatureUnit(1)") != std::string::npos);
        QVERIFY(sketch.find("PWMSlope") != std::string::npos);
        const std::string compiles = ReadFile(rig.home / "compiles");
        const std::size_t controllerCompile =
            compiles.find(rig.SketchFolder(kControllerSketch) + "\n");
        QVERIFY(controllerCompile != std::string::npos);
        const std::size_t memoryCompile = compiles.find(rig.SketchFolder(kMemorySketch) + "\n");
        QCOMPARE(memoryCompile != std::string::npos, memoryFirst);
        QVERIFY(!memoryFirst || memoryCompile < controllerCompile);
        // The compiler's private folders went with the upload.
        QVERIFY(FolderContents(rig.home / "tmp").empty());

        // The board holds the application; the memory sketch marked its EEPROM when it ran.
        const SimulatedBoard::Memories memories = rig.board.Stop();
        QVERIFY(memories.flash == FlashImage({ControllerSketchHex(), SimulatedBoard::BootloaderHex(
                                                                         Bootloader::Optiboot)}));
        const std::string mark = "memory sketch ran";
        QCOMPARE(memories.eeprom.size() >= mark.size() &&
                     std::equal(mark.begin(), mark.end(), memories.eeprom.begin()),
                 memoryFirst);

        // The settings file: the page's values as the save question was
        // answered, the memory values noted as uploaded only when they were,
        // the standard page's value kept.
        QCOMPARE(rig.Stored("Controller", "TemperatureUnit"), QString(save ? "1" : "(none)"));
        const std::string fingerprint =
            MemoryFingerprint(MemoryGenerationOf(*rig.program, rig.store).table);
        QCOMPARE(rig.Stored(kUploadSection, kMemoryFingerprintName),
                 memoryFirst ? QString::fromStdString(fingerprint) : QStringLiteral("(none)"));
        QCOMPARE(rig.Stored("Standard Libraries", "MHDelay"), QStringLiteral("7"));

        // Closing saves what is still unsaved when the user says so, and asks
        // nothing when the upload saved it.
        if (!save) {
            rig.prompter.ExpectChoice(kSaveBeforeClosingQuestion, Answer::Yes);
        }
        window.close();
        QVERIFY(!window.isVisible());
        QCOMPARE(rig.Stored("Controller", "TemperatureUnit"), QStringLiteral("1"));
    }
};

TWGEN_UI_TEST_MAIN(UploadThroughTheWindowTest)
#include "UploadThroughTheWindowTest.moc"
