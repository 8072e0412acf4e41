// SPDX-License-Identifier: GPL-3.0-or-later
#include <QAction>
#include <QComboBox>
#include <QLabel>
#include <QMenu>
#include <QMenuBar>
#include <QPushButton>

#include "MainWindowControls.h"
#include "UiTestMain.h"
#include "WindowServices.h"
#include "resources/CommandIds.h"
#include "shell/SettingsChoice.h"
#include "window/SettingsDlg.h"
#include "window/TWGenDlg.h"

namespace {

// Opens Edit > Settings..., lets act work on the dialog, then presses the button.
void RunSettings(TWGenDlg& window, int button, std::function<void(QWidget*)> act = {}) {
    // act is moved into the handler because the handler runs later, when the dialog is up. act
    // runs before the button is pressed, so its changes are in place when OK reads them.
    WhenModal([button, act = std::move(act)](QWidget* dialog) {
        // Calling an empty std::function throws, and the default argument is an empty one.
        if (act) {
            act(dialog);
        }
        Control<QPushButton>(dialog, button)->click();
    });
    // Actions carry their command id as object name. trigger returns after the dialog has been
    // answered, so a test can check the results right after RunSettings.
    window.findChild<QAction*>(QString::number(CommandId::kSettings))->trigger();
}

// The texts of the first menu in the bar, in order, with "-" for a separator. Mnemonic marks are
// kept, so the expected texts need their "&".
QStringList FileMenu(TWGenDlg& window) {
    QStringList texts;
    for (QAction* action : window.menuBar()->actions().at(0)->menu()->actions()) {
        texts << (action->isSeparator() ? QStringLiteral("-") : action->text());
    }
    return texts;
}

// Control ids, looked up in the same way as the plain numbers in the tests.
constexpr int kOk = 1;
constexpr int kCancel = 2;

}  // namespace

// The Settings dialog and what the main window does after its OK.
class SettingsDlgTest : public QObject {
    Q_OBJECT

private Q_SLOTS:
    void showsTheValuesTheIdeAndTheStore() {
        WindowServices s;
        AppSettings settings;
        settings.RegistrySavePrompt = SavePolicy::Never;
        settings.LaunchArduino = LaunchPolicy::Always;
        settings.DevLibraryVersion = LibraryChoice::Force08x;
        SettingsDlg missing(settings, "", s.store, s.prompter);
        // As used in these tests, 1010 is the list for RegistrySavePrompt, 1013 for LaunchArduino,
        // 1014 for DevelopmentLibraries and 1016 for DevLibraryVersion. The list position matches
        // the stored value: Never is index 2 here and Always is index 0.
        QCOMPARE(Control<QComboBox>(&missing, 1010)->currentIndex(), 2);
        QCOMPARE(Control<QComboBox>(&missing, 1013)->currentIndex(), 0);
        QCOMPARE(Control<QComboBox>(&missing, 1014)->currentText(),
                 QStringLiteral("Development Libraries"));
        QCOMPARE(Control<QComboBox>(&missing, 1016)->currentText(),
                 QStringLiteral("Force Version 0.8.x"));
        QCOMPARE(Control<QLabel>(&missing, 1015)->text(), QStringLiteral("MISSING"));
        QCOMPARE(Control<QLabel>(&missing, 1009)->text(),
                 QStringLiteral("None found (arduino, arduino-ide or an arduino-ide AppImage)"));
        QCOMPARE(Control<QLabel>(&missing, 1011)->text(), QStringLiteral("memory"));
        QCOMPARE(missing.windowTitle(), QStringLiteral("Settings"));
        QVERIFY(Control<QPushButton>(&missing, kOk)->isDefault());
        for (QPushButton* button : missing.findChildren<QPushButton*>()) {
            // An autoDefault button becomes the default as soon as it has the focus. With that off
            // on every button, Enter keeps meaning OK wherever the focus is.
            QVERIFY(!button->autoDefault());
        }
        // Which program was found, the Arduino IDE 2 too.
        SettingsDlg found(settings, "/usr/bin/arduino-ide", s.store, s.prompter);
        QCOMPARE(Control<QLabel>(&found, 1015)->text(), QStringLiteral("Found"));
        QCOMPARE(Control<QLabel>(&found, 1009)->text(), QStringLiteral("/usr/bin/arduino-ide"));
    }

    void libraryVersionListFollowsTheMode() {
        WindowServices s;
        AppSettings settings;
        settings.DevLibraryVersion = LibraryChoice::Force09x;
        SettingsDlg dialog(settings, "", s.store, s.prompter);
        QComboBox* mode = Control<QComboBox>(&dialog, 1014);
        QComboBox* version = Control<QComboBox>(&dialog, 1016);
        QVERIFY(version->isEnabled());
        // Index 0 is the standard mode, in which the version list is disabled but keeps its
        // choice. values() still returns Force09x, and going back to mode 1 shows index 2 again.
        mode->setCurrentIndex(0);
        QVERIFY(!version->isEnabled());
        QCOMPARE(dialog.values().DevLibraryVersion, LibraryChoice::Force09x);
        mode->setCurrentIndex(1);
        QVERIFY(version->isEnabled());
        QCOMPARE(version->currentIndex(), 2);

        // A dialog opened in standard mode must start with the list disabled, without a change of
        // mode to trigger it.
        settings.DevelopmentLibraries = LibraryMode::Standard;
        SettingsDlg standard(settings, "", s.store, s.prompter);
        QVERIFY(!Control<QComboBox>(&standard, 1016)->isEnabled());
    }

    void okWithoutChangesWritesNothingButReadsTheHeaderAgain() {
        WindowServices s;
        ProgramState program = s.Start(AppSettings{});
        TWGenDlg window(s.services, program);
        QVERIFY(window.program().features.IsOn(Feature::wifi));
        // The header and the IDE are changed after the window exists, so the window can learn of
        // them only through the OK. The new header names CUSTOM_MENU alone, so wifi, on until now,
        // has to go off.
        WriteFile(s.headerPath(), "#define CUSTOM_MENU\r\n");
        s.folders.programs["arduino"] = "/usr/bin/arduino";
        RunSettings(window, kOk);
        // OK with nothing changed must not write to the store, even though it reads the header and
        // looks for the IDE again.
        QVERIFY(!s.store.written());
        QVERIFY(s.prompter.shown().empty());
        QVERIFY2(!window.program().features.IsOn(Feature::wifi), "the header's state");
        QVERIFY(window.program().features.IsOn(Feature::CUSTOM_MENU));
        QVERIFY2(window.program().arduino.ArduinoFound, "the IDE is looked for again");
    }

    // A setting the dialog has no list for keeps its value through OK.
    void okKeepsTheBoardChoice() {
        WindowServices s;
        // Has to be in the store before Start, which loads the settings from it.
        s.store.WriteInt("", "UploadBoard", 1);
        ProgramState program = s.Start(AppSettings{});
        QCOMPARE(program.settings.UploadBoard, BoardChoice::Uno);
        TWGenDlg window(s.services, program);
        // Another setting is changed so that OK has something to save. The board has no list in
        // the dialog, so its value must be carried over from the settings the dialog was given.
        RunSettings(window, kOk,
                    [](QWidget* dialog) { Control<QComboBox>(dialog, 1013)->setCurrentIndex(2); });
        QCOMPARE(s.store.ReadInt("", "UploadBoard", -1), 1);
        QCOMPARE(window.program().settings.UploadBoard, BoardChoice::Uno);
    }

    void cancelChangesNothing() {
        WindowServices s;
        ProgramState program = s.Start(AppSettings{});
        TWGenDlg window(s.services, program);
        RunSettings(window, kCancel, [](QWidget* dialog) {
            // Both changes differ from the starting values, so an OK would have saved them. Only
            // Cancel keeps the store unwritten and LaunchArduino at Ask.
            Control<QComboBox>(dialog, 1013)->setCurrentIndex(2);
            Control<QComboBox>(dialog, 1014)->setCurrentIndex(0);
        });
        QVERIFY(!s.store.written());
        QCOMPARE(window.program().settings.LaunchArduino, LaunchPolicy::Ask);
    }

    void changedValuesAreWrittenAndTakeEffect() {
        WindowServices s;
        ProgramState program = s.Start(AppSettings{});
        TWGenDlg window(s.services, program);
        RunSettings(window, kOk, [](QWidget* dialog) {
            Control<QComboBox>(dialog, 1010)->setCurrentIndex(0);
            Control<QComboBox>(dialog, 1016)->setCurrentIndex(2);
        });
        QCOMPARE(s.store.ReadInt("", "RegistrySavePrompt", -1), 0);
        QCOMPARE(s.store.ReadInt("", "DevLibraryVersion", -1), 2);
        // -1 is the fallback passed to ReadInt, so getting it back means the key was never
        // written: OK stores the two changed values and leaves out the untouched one.
        QCOMPARE(s.store.ReadInt("", "LaunchArduino", -1), -1);
        QCOMPARE(window.program().settings.RegistrySavePrompt, SavePolicy::Always);
        // The library version is worked out from the settings, so it has to be worked out again
        // after OK: choosing index 2 gives V09x without a restart.
        QCOMPARE(window.program().arduino.libraryVersion.generation, LibraryGeneration::V09x);
        QVERIFY(s.prompter.shown().empty());
    }

    void declinedRestartsMarkCaptionAndFileMenuOnce() {
        WindowServices s;
        ProgramState program = s.Start(AppSettings{});
        TWGenDlg window(s.services, program);
        // Makes a handler that picks the given mode. The mode is copied into it, as the handler
        // runs after this call has returned.
        const auto switchMode = [](int mode) {
            return [mode](QWidget* dialog) {
                Control<QComboBox>(dialog, 1014)->setCurrentIndex(mode);
            };
        };
        // The question comes up inside RunSettings, so its answer has to be lined up first. false
        // declines the restart, which leaves the note, the caption and the Restart entry as
        // reminders.
        s.prompter.ExpectQuestion(std::string(kRestartQuestion), false);
        RunSettings(window, kOk, switchMode(0));
        QCOMPARE(s.prompter.messages(), std::vector<std::string>{std::string(kRestartLaterNote)});
        QCOMPARE(window.windowTitle(),
                 QStringLiteral("Tidewarden Zivodariz - Restart Required to Switch Modes"));
        QCOMPARE(FileMenu(window),
                 (QStringList{"Res&tart", "-", "Pre&view...", "-", "&Export Settings...",
                              "I&mport Settings...", "-", "E&xit"}));
        QVERIFY(!window.restartFlag());

        // The mode is switched back and then over again, with the restart declined each time. The
        // caption suffix and the Restart entry must not pile up: the caption and menu read as
        // after the first refusal, and one kRestart action exists.
        s.prompter.ExpectQuestion(std::string(kRestartQuestion), false);
        RunSettings(window, kOk, switchMode(1));
        s.prompter.ExpectQuestion(std::string(kRestartQuestion), false);
        RunSettings(window, kOk, switchMode(0));
        QCOMPARE(window.windowTitle(),
                 QStringLiteral("Tidewarden Zivodariz - Restart Required to Switch Modes"));
        QCOMPARE(FileMenu(window),
                 (QStringList{"Res&tart", "-", "Pre&view...", "-", "&Export Settings...",
                              "I&mport Settings...", "-", "E&xit"}));
        QCOMPARE(window.findChildren<QAction*>(QString::number(CommandId::kRestart)).size(), 1);

        // The window has to be visible first, or the check that it closes would pass without
        // anything happening.
        window.show();
        window.findChild<QAction*>(QString::number(CommandId::kRestart))->trigger();
        // QTRY_VERIFY keeps processing events while it waits, so the window may close a little
        // after the command returns.
        QTRY_VERIFY(!window.isVisible());
        QCOMPARE(s.launcher.starts.size(), std::size_t{1});
        QCOMPARE(s.launcher.starts[0].program, s.folders.SelfExecutable());
        QVERIFY(s.launcher.starts[0].arguments.empty());
    }

    void acceptedRestartClosesAndStartsTheProgramAgain() {
        WindowServices s;
        ProgramState program = s.Start(AppSettings{});
        TWGenDlg window(s.services, program);
        window.show();
        s.prompter.ExpectQuestion(std::string(kRestartQuestion), true);
        RunSettings(window, kOk,
                    [](QWidget* dialog) { Control<QComboBox>(dialog, 1014)->setCurrentIndex(0); });
        // The new mode must be in the store by the time the program starts again, as the new
        // process reads its settings from there.
        QCOMPARE(s.store.ReadInt("", "DevelopmentLibraries", -1), 0);
        QTRY_VERIFY(!window.isVisible());
        QCOMPARE(s.launcher.starts.size(), std::size_t{1});
        QVERIFY(s.launcher.starts[0].arguments.empty());
    }

    void clearSettingsErasesAtOnceWhatCancelDoesNotBringBack() {
        WindowServices s;
        s.store.WriteInt("", "LaunchArduino", 2);
        // A value outside the program settings, to show that clearing empties the whole store and
        // not just the unnamed section.
        s.store.WriteInt("Main Relay", "Port1", 340);
        ProgramState program = ProgramState::Start({}, s.services);
        TWGenDlg window(s.services, program);
        // One answer for each of the two clicks below, in order: the first is declined, the second
        // accepted. The single message at the end shows that the declined click cleared nothing.
        s.prompter.ExpectQuestion(std::string(kClearSettingsQuestion), false);
        s.prompter.ExpectQuestion(std::string(kClearSettingsQuestion), true);
        RunSettings(window, kCancel, [](QWidget* dialog) {
            Control<QPushButton>(dialog, 1012)->click();
            Control<QPushButton>(dialog, 1012)->click();
        });
        // Cancel was pressed after the clearing, and the store is still empty: the erase happens
        // at the click and does not wait for OK.
        QVERIFY(s.store.values().empty());
        QCOMPARE(s.prompter.messages(), std::vector<std::string>{std::string(kSettingsCleared)});
        // Clearing empties the store but not the settings in memory: the 2 loaded at the start,
        // Never, still holds in the running window.
        QCOMPARE(window.program().settings.LaunchArduino, LaunchPolicy::Never);
    }
};

// As in the other tests, the .moc include follows because the Q_OBJECT class is defined in this
// .cpp file.
TWGEN_UI_TEST_MAIN(SettingsDlgTest)
#include "SettingsDlgTest.moc"
