// SPDX-License-Identifier: GPL-3.0-or-later
#include <QAction>
#include <QDialog>
#include <QLabel>
#include <QListWidget>
#include <QMenu>
#include <QMenuBar>
#include <QPushButton>
#include <QSignalSpy>
#include <QTabWidget>
#include <QTimer>
#include <filesystem>

#include "FeatureTicks.h"
#include "MainWindowControls.h"
#include "UiTestMain.h"
#include "WindowServices.h"
#include "resources/CommandIds.h"
#include "resources/ControlIds.h"
#include "resources/UploadDlgIds.h"
#include "support/ArduinoTree.h"
#include "toolchain/ui/CheckSetupDlg.h"
#include "upload/MemoryFingerprint.h"
#include "upload/UploadTools.h"
#include "upload/ui/UploadDlg.h"

namespace {

// The "&Reset" submenu the Edit menu carries once the posted install has run.
QString ResetMenu(TWGenDlg& window) {
    // The reset submenu is swapped by a posted event, so pending events run first; without that
    // the answer would be the menu of the page shown before. An absent action or menu gives an
    // empty string, which makes the caller's comparison fail instead of dereferencing null.
    QCoreApplication::processEvents();
    QAction* reset = window.findChild<QAction*>("146");
    return reset && reset->menu() ? reset->menu()->objectName() : QString();
}

// Separators come out as "-", so one list comparison covers the grouping of a menu as well as its
// order. The ampersands stay in the texts, which means that a changed mnemonic fails the
// comparison too.
QStringList Texts(const QList<QAction*>& actions) {
    QStringList texts;
    for (QAction* action : actions) {
        texts << (action->isSeparator() ? QStringLiteral("-") : action->text());
    }
    return texts;
}

// The index counts from the left: 0 is File, 1 Edit, 2 Controller and 3 Help, in both library
// modes. at() needs an index inside the list, so a menu added before these shifts what the callers
// get.
QMenu* TopMenu(TWGenDlg& window, int index) {
    return window.menuBar()->actions().at(index)->menu();
}

}  // namespace

// The main window's start-up, tab changes, reset commands and closing.
class TWGenDlgTest : public QObject {
    Q_OBJECT

private Q_SLOTS:
    // The services and the program state are declared before the window here and in the tests that
    // follow. Locals are destroyed in reverse order, so the window goes first, while what it was
    // built from still exists.
    void startsOnTheInfoTabInDevelopmentMode() {
        WindowServices s;
        ProgramState program = s.Start(Quiet());
        TWGenDlg window(s.services, program);
        QCOMPARE(window.windowTitle(), QStringLiteral("Tidewarden Zivodariz"));
        QTabWidget* tabs = Tabs(window);
        QCOMPARE(tabs->count(), 5);
        QStringList captions;
        for (int i = 0; i < tabs->count(); ++i) {
            captions << tabs->tabText(i);
        }
        QCOMPARE(captions,
                 (QStringList{"Info", "Controller", "Features", "Main Relay", "Custom Menu"}));
        QCOMPARE(tabs->currentIndex(), 0);
        // isHidden() is asked because the window has not been shown: isVisible() would be false
        // for every child then, while isHidden() tells whether the button itself was hidden.
        QVERIFY(Button(window, 1004)->isHidden());
        QVERIFY(Button(window, 1018)->isHidden());
        QVERIFY(!Button(window, 1019)->isHidden());
        // Nothing is installed in the test's home.
        QCOMPARE(Status(window), QStringLiteral("Setup incomplete: see Help > Check Setup"));
        QCOMPARE(ResetMenu(window), QStringLiteral("132"));

        QCOMPARE(Texts(window.menuBar()->actions()),
                 (QStringList{"&File", "&Edit", "&Controller", "&Help"}));
        QCOMPARE(Texts(TopMenu(window, 0)->actions()),
                 (QStringList{"Pre&view...", "-", "&Export Settings...", "I&mport Settings...", "-",
                              "E&xit"}));
        QCOMPARE(Texts(TopMenu(window, 1)->actions()), (QStringList{"&Settings...", "&Reset"}));
        QCOMPARE(Texts(TopMenu(window, 2)->actions()),
                 (QStringList{"F&ind Controller...", "Upload to &Controller...", "P&ortal...",
                              "&Password Protect WIFI...", "-", "Import &Features from File...",
                              "Show &Unknown Features...", "Show &Library Version...",
                              "Internal &Memory..."}));
        QCOMPARE(Texts(TopMenu(window, 3)->actions()),
                 (QStringList{"Check &Setup...", "&About..."}));
        // The menu bar has to stay a widget inside the window and not be handed to the desktop's
        // global menu.
        QVERIFY(!window.menuBar()->isNativeMenuBar());
    }

    // The pages not on display at the start are made when they first come up;
    // the window is already large enough for each of them.
    void noPageMadeLaterMakesTheWindowGrow() {
        WindowServices s;
        ProgramState program = s.Start(Quiet());
        TWGenDlg window(s.services, program);
        window.show();
        QVERIFY(QTest::qWaitForWindowExposed(&window));
        // Taken only after the window is exposed, since its first size can still change until
        // then.
        const QSize atStart = window.size();
        for (int tab = 1; tab < Tabs(window)->count(); ++tab) {
            ShowTab(window, tab);
            // A layout that wants more room asks for it through posted events. They have to run
            // before the size is compared, or growth would go unnoticed.
            QCoreApplication::processEvents();
            QCOMPARE(window.size(), atStart);
            QWidget* page = Tabs(window)->currentWidget();
            // An unchanged window size is not enough: the page could be squeezed below what it
            // needs. Its minimum height must also fit into the height it was given.
            QVERIFY(page->minimumSizeHint().height() <= page->height());
        }
    }

    void startsOnTheStandardPageInStandardMode() {
        WindowServices s;
        ProgramState program = s.Start(Quiet(LibraryMode::Standard));
        TWGenDlg window(s.services, program);
        QTabWidget* tabs = Tabs(window);
        QCOMPARE(tabs->count(), 1);
        QCOMPARE(tabs->tabText(0), QStringLiteral("Standard Libraries"));
        // Tab 0 is a page that writes a sketch in this mode, so Generate shows from the start; in
        // development mode tab 0 is Info, where it is hidden.
        QVERIFY(!Button(window, 1004)->isHidden());
        QCOMPARE(Button(window, 1004)->text(), QStringLiteral("&Generate"));
        QVERIFY(Button(window, 1018)->isHidden());
        QCOMPARE(ResetMenu(window), QStringLiteral("130"));
        QCOMPARE(Texts(TopMenu(window, 2)->actions()),
                 (QStringList{"F&ind Controller...", "Upload to &Controller...", "P&ortal...",
                              "&Password Protect WIFI..."}));
        // The command is absent in standard mode, not merely disabled, so looking it up yields
        // null.
        QVERIFY(!Command(window, CommandId::kInternalMemory));
    }

    // Upload stands beside Generate where Generate writes a sketch; with
    // nothing to compile it is disabled and says what to install.
    void uploadOnlyWhereASketchIsWrittenAndSaysWhyNot() {
        const QString why = QString::fromUtf8(kNoCompilerSentence.data());
        // Each pass builds its own services, state and window, so nothing carries over from one
        // mode to the next.
        for (const LibraryMode mode : {LibraryMode::Development, LibraryMode::Standard}) {
            WindowServices s;
            ProgramState program = s.Start(Quiet(mode));
            TWGenDlg window(s.services, program);
            QPushButton* upload = Button(window, ControlId::kUpload);
            QAction* command = Command(window, CommandId::kUpload);
            // Development mode starts on Info, where the button is hidden and the menu command,
            // which stays in its menu, is disabled. Tab 1 brings the button up. The single page of
            // standard mode needs no such step.
            if (mode == LibraryMode::Development) {
                QVERIFY(upload->isHidden());
                QVERIFY(!command->isEnabled());
                ShowTab(window, 1);
            }
            QVERIFY(!upload->isHidden());
            QVERIFY(!upload->isEnabled());
            QCOMPARE(upload->toolTip(), why);
            QVERIFY(!command->isEnabled());
            QCOMPARE(command->toolTip(), why);
            // On Features the main button saves and writes no sketch, so Upload has to disappear
            // again.
            if (mode == LibraryMode::Development) {
                ShowTab(window, 2);
                QVERIFY(upload->isHidden());
            }
        }
    }

    // The Controller page's Upload: the memory question, the sketch written
    // as Generate writes it, then the upload's failure in its dialog; the
    // status stays the Generate's.
    void uploadWritesAsGenerateThenShowsTheRunsFailure() {
        WindowServices s;
        ProgramState program = s.Start(Quiet());
        // The command-line compiler and the AVR core are named but no avrdude is. That is enough
        // to enable the button, yet the run must stop with the sentence about avrdude, without
        // needing a board.
        program.arduino.tools.cli = "/opt/bin/arduino-cli";
        program.arduino.tools.avrCore = "/opt/avr";
        TWGenDlg window(s.services, program);
        ShowTab(window, 1);
        QVERIFY(Button(window, ControlId::kUpload)->isEnabled());
        s.prompter.ExpectChoice(kUploadMemoryFirstQuestion, Answer::No);
        QString sentence;
        // The click below does not return until the upload dialog closes, because the dialog runs
        // its own event loop. A timer still fires inside that loop, so it serves to watch the
        // dialog and end it.
        QTimer poll;
        QObject::connect(&poll, &QTimer::timeout, [&] {
            auto* dialog = qobject_cast<UploadDlg*>(QApplication::activeModalWidget());
            // Ticks pass without effect while no upload dialog is active or its run has not ended;
            // reading the sentence earlier would catch an unfinished state.
            if (!dialog || dialog->running()) {
                return;
            }
            // Stopped before the dialog is closed, so that no later tick handles it a second time.
            // The text is copied out first as well, since the dialog may not outlast the click.
            poll.stop();
            sentence =
                dialog->findChild<QLabel*>(QString::number(ControlId::kUploadSentence))->text();
            dialog->reject();
        });
        poll.start(5);
        Button(window, ControlId::kUpload)->click();
        QCOMPARE(sentence, QString::fromUtf8(kNoAvrdudeSentence.data()));
        QCOMPARE(Status(window), QStringLiteral("Success, Generated TW_032912_0134.pde"));
    }

    void resetMenuTablesAreAsListed() {
        WindowServices s;
        ProgramState program = s.Start(Quiet());
        TWGenDlg window(s.services, program);
        // All three menus exist as children of the window at once, whichever of them the Edit menu
        // carries, so each can be read by its name without going to a page that uses it.
        const auto items = [&](const char* menu) {
            return Texts(window.findChild<QMenu*>(menu)->actions());
        };
        QCOMPARE(items("130"), (QStringList{"All / Defaults", "Saved Values"}));
        QCOMPARE(items("131"),
                 (QStringList{"All / Defaults", "Saved Values", "-", "Ports", "Feeding Mode",
                              "Water Change Mode", "Overheat", "Lights On"}));
        QCOMPARE(items("132"),
                 (QStringList{"All / Defaults", "Saved Values", "-", "Temperature", "Portal"}));
    }

    void tabChangeSetsGenerateResetMenuAndClearsStatus_data() {
        QTest::addColumn<int>("tab");
        QTest::addColumn<bool>("generateShown");
        QTest::addColumn<QString>("generateText");
        QTest::addColumn<QString>("resetMenu");
        // Each row names the page to go to and what it must bring. Where Generate is hidden, its
        // text is left empty and is not compared.
        QTest::newRow("Controller") << 1 << true << "&Generate"
                                    << "132";
        QTest::newRow("Features") << 2 << true << "&Save"
                                  << "130";
        QTest::newRow("Main Relay") << 3 << false << ""
                                    << "131";
        QTest::newRow("Custom Menu") << 4 << false << ""
                                     << "130";
    }
    void tabChangeSetsGenerateResetMenuAndClearsStatus() {
        QFETCH(int, tab);
        QFETCH(bool, generateShown);
        QFETCH(QString, generateText);
        QFETCH(QString, resetMenu);
        WindowServices s;
        ProgramState program = s.Start(Quiet());
        TWGenDlg window(s.services, program);
        // The IDE is made known only now, and to the window's own state through program(). With it
        // found, Generate also brings up Launch, which gives the tab change something to hide.
        s.folders.programs["arduino"] = "/usr/bin/arduino";
        window.program().arduino.Refresh(LibraryChoice::Autodetect, s.folders);
        Tabs(window)->setCurrentIndex(1);
        Button(window, 1004)->click();  // a status and the Launch button to clear
        QVERIFY(!Status(window).isEmpty());
        QVERIFY(!Button(window, 1018)->isHidden());
        // The window already stands on tab 1 after the Generate above, and selecting the current
        // tab again is no change. The detour over tab 0 makes the step below a real one.
        if (tab == 1) {
            Tabs(window)->setCurrentIndex(0);
        }

        Tabs(window)->setCurrentIndex(tab);
        QPushButton* generate = Button(window, 1004);
        QCOMPARE(!generate->isHidden(), generateShown);
        if (generateShown) {
            QCOMPARE(generate->text(), generateText);
        }
        QCOMPARE(ResetMenu(window), resetMenu);
        QCOMPARE(Status(window), QString());
        QVERIFY(Button(window, 1018)->isHidden());
        // Back on Info the reset menu is 130, although a window that has just started on the same
        // page carries 132.
        Tabs(window)->setCurrentIndex(0);
        QVERIFY(generate->isHidden());
        QCOMPARE(ResetMenu(window), QStringLiteral("130"));
    }

    void choosingTheTabOnDisplayChangesNothing() {
        WindowServices s;
        ProgramState program = s.Start(Quiet());
        TWGenDlg window(s.services, program);
        Tabs(window)->setCurrentIndex(1);
        Button(window, 1004)->click();
        const QString status = Status(window);
        QVERIFY(status.startsWith("Success, Generated "));
        // QTabWidget reports no change when the current index is set again, so the status of the
        // Generate has to survive this call.
        Tabs(window)->setCurrentIndex(1);
        QCOMPARE(Status(window), status);
    }

    void leavingFeaturesClearsRelayDerivedFeaturesAndRefreshesTheOptions() {
        WindowServices s;
        ProgramState program = s.Start(Quiet());
        TWGenDlg window(s.services, program);
        // The window's own state is what its pages work on, so the test sets and reads its values
        // through this reference.
        ProgramState& r = window.program();
        // As the last Generate derived them from the ports.
        r.features.Set(Feature::StandardLightSetup, true);
        r.features.Set(Feature::WavemakerSetup, true);
        r.options.portal = true;
        Tabs(window)->setCurrentIndex(2);
        // Unticking changes only the page at first. The feature set still holds wifi as on until
        // the tab is left, which the check after these lines pins down.
        QVERIFY(TickFeature(&window, Feature::SIMPLE_MENU, false));
        QVERIFY(TickFeature(&window, Feature::CUSTOM_MENU, false));
        QVERIFY(TickFeature(&window, Feature::wifi, false));
        QVERIFY2(r.features.IsOn(Feature::wifi), "ticks reach the set when the tab is left");

        // Leaving Features does three things: the ticks go into the set, the features derived from
        // the relay ports are cleared, and the portal option falls because wifi is now off.
        Tabs(window)->setCurrentIndex(1);
        QVERIFY(!r.features.IsOn(Feature::StandardLightSetup));
        QVERIFY(!r.features.IsOn(Feature::WavemakerSetup));
        QVERIFY2(!r.options.portal, "the portal needs the wifi feature");

        // Leaving another page keeps them.
        r.features.Set(Feature::StandardLightSetup, true);
        Tabs(window)->setCurrentIndex(3);
        QVERIFY(r.features.IsOn(Feature::StandardLightSetup));
    }

    void resetCommandsActOnlyOnTheirPage() {
        WindowServices s;
        ProgramState program = s.Start(Quiet());
        TWGenDlg window(s.services, program);
        ProgramState& r = window.program();
        // Both values are moved away from their defaults, wifi off and Celsius, so that a reset
        // reaching them would show.
        r.features.Set(Feature::wifi, false);
        r.options.temperatureUnit = TemperatureUnit::Celsius;
        Command(window, CommandId::kResetAll)->trigger();
        Command(window, CommandId::kResetTemperature)->trigger();
        QVERIFY2(!r.features.IsOn(Feature::wifi), "nothing happens on the Info page");
        QCOMPARE(r.options.temperatureUnit, TemperatureUnit::Celsius);

        Tabs(window)->setCurrentIndex(2);
        // The same command works here, but only on what the page owns: wifi comes back on while
        // the temperature unit stays Celsius.
        Command(window, CommandId::kResetAll)->trigger();
        QVERIFY(r.features.IsOn(Feature::wifi));
        QCOMPARE(r.options.temperatureUnit, TemperatureUnit::Celsius);

        // The saved value is made to differ from the default just restored. Wifi going off again
        // can then only come from reading the store.
        s.store.WriteInt("Features", "wifi", 0);
        Command(window, CommandId::kResetSaved)->trigger();
        QVERIFY(!r.features.IsOn(Feature::wifi));

        Tabs(window)->setCurrentIndex(1);
        Command(window, CommandId::kResetTemperature)->trigger();
        QCOMPARE(r.options.temperatureUnit, TemperatureUnit::Fahrenheit);
        // Set after the change of tab, because leaving Features with wifi off would already have
        // cleared the portal and the reset would have nothing to do.
        r.options.portal = true;
        Command(window, CommandId::kResetPortal)->trigger();
        QVERIFY(!r.options.portal);
    }

    void generateAndSaveAnswerTheirMnemonics() {
        WindowServices s;
        ProgramState program = s.Start(Quiet());
        TWGenDlg window(s.services, program);
        window.show();
        // Shortcuts reach only the active window, so the keys below would be lost without the
        // activation and the wait for it.
        QApplication::setActiveWindow(&window);
        QVERIFY(QTest::qWaitForWindowActive(&window));
        ShowTab(window, 1);
        // A mnemonic presses its button after a short show of the press.
        QTest::keyClick(&window, Qt::Key_G, Qt::AltModifier);
        QTRY_COMPARE(Status(window), QStringLiteral("Success, Generated TW_032912_0134.pde"));
        ShowTab(window, 2);
        // The header is removed first, so that finding it afterwards proves that Alt+S wrote it.
        // Removing a file that is not there is no error.
        std::filesystem::remove(s.headerPath());
        QTest::keyClick(&window, Qt::Key_S, Qt::AltModifier);
        QTRY_VERIFY(std::filesystem::exists(s.headerPath()));
    }

    // Tab goes from the tabs through the page shown to the buttons below it,
    // also on a page made after the start.
    void tabOrderRunsThroughThePageBeforeTheButtons_data() {
        QTest::addColumn<int>("mode");
        QTest::addColumn<int>("tab");
        QTest::addColumn<QStringList>("order");
        // An order lists only the beginning of the chain, by object name. The mode travels as an
        // int because that is the type of its column.
        QTest::newRow("controller") << int(LibraryMode::Development) << 1
                                    << QStringList{"1003", "1029", "1030", "1032", "1036",
                                                   "1037", "1033", "1004", "1017", "1019"};
        QTest::newRow("features") << int(LibraryMode::Development) << 2
                                  << QStringList{"1003", "2002", "1004", "1017", "1019"};
        QTest::newRow("relay") << int(LibraryMode::Development) << 3
                               << QStringList{"1003", "348", "349", "350", "351", "352", "353",
                                              "354",  "355", "334", "335", "336", "337", "338",
                                              "343",  "346", "359", "347", "307", "306"};
        QTest::newRow("menu") << int(LibraryMode::Development) << 4
                              << QStringList{"1003", "800", "1019"};
        QTest::newRow("standard") << int(LibraryMode::Standard) << 0
                                  << QStringList{"1003", "609", "610", "606", "611", "612"};
    }

    void tabOrderRunsThroughThePageBeforeTheButtons() {
        QFETCH(int, mode);
        QFETCH(int, tab);
        QFETCH(QStringList, order);
        WindowServices s;
        ProgramState program = s.Start(Quiet(LibraryMode(mode)));
        TWGenDlg window(s.services, program);
        window.show();
        ShowTab(window, tab);
        QStringList reached;
        QWidget* widget = Tabs(window);
        // The focus chain is a ring through all widgets of the window. The walk starts at the tab
        // widget and ends when it comes round to it; the limit on names bounds the list.
        do {
            // Counted are the widgets where the Tab key would stop: they accept tab focus, are
            // visible and enabled, and do not pass their focus on to another widget.
            if (widget->focusPolicy() & Qt::TabFocus && widget->isVisible() &&
                widget->isEnabled() && !widget->focusProxy()) {
                reached << widget->objectName();
            }
            widget = widget->nextInFocusChain();
        } while (widget != Tabs(window) && reached.size() < 200);
        // QTabWidget hands its focus to its tab bar, so it drops out of the walk and the bar
        // appears under Qt's internal name. Renaming it lets the expected lists use the tab
        // widget's id.
        reached.replaceInStrings(QStringLiteral("qt_tabwidget_tabbar"), QStringLiteral("1003"));
        // The line edit inside a spin box is a part of it and not a stop of its own.
        reached.removeAll(QStringLiteral("qt_spinbox_lineedit"));
        QCOMPARE(reached.mid(0, order.size()), order);
        // Which of the three buttons are visible depends on the page, so the expected tail is
        // built from those that are. On the Controller page it is 1004, 1017, 1019.
        QStringList buttons;
        for (int id : {ControlId::kGenerate, ControlId::kPreview, ControlId::kClose}) {
            if (Button(window, id)->isVisible()) {
                buttons << QString::number(id);
            }
        }
        QCOMPARE(reached.mid(reached.size() - buttons.size()), buttons);
    }

    void findControllerPutsThePortInThePortPane() {
        WindowServices s;
        // Two ports exist but only the second answers, so taking the first one listed would fail
        // the test.
        s.serial.SetDevices({"/dev/ttyACM0", "/dev/ttyUSB0"});
        s.serial.AnswerSync("/dev/ttyUSB0", 115200);
        ProgramState program = s.Start(Quiet());
        TWGenDlg window(s.services, program);
        // The port test closes by itself; the list of ports then waits for OK.
        QTimer driver;
        // The command blocks in modal dialogs, so a timer accepts the one that holds the port
        // list. Ticks that find no such dialog do nothing, which lets the timer run on to the end.
        QObject::connect(&driver, &QTimer::timeout, [] {
            QWidget* modal = QApplication::activeModalWidget();
            if (modal && modal->findChild<QListWidget*>("1020")) {
                qobject_cast<QDialog*>(modal)->accept();
            }
        });
        driver.start(10);
        Command(window, CommandId::kFindController)->trigger();
        // The pane shows the port without its /dev/ folder.
        QCOMPARE(window.findChild<DlgStatusBar*>()->controllerPort(), QStringLiteral("ttyUSB0"));
        QCOMPARE(window.findChild<QLabel*>("pane1")->text(), QStringLiteral("ttyUSB0"));
        QVERIFY(s.prompter.shown().empty());
    }

    void theStartSaysNothingWhenACompilerAndTheLibraryAreThere() {
        WindowServices s;
        // Both files have to be there before Start() and the window's construction. With neither,
        // the first status is the "Setup incomplete" sentence.
        ArduinoTree::Script(s.ideFolder() + "/arduino", "exit 0\n");
        WriteFile(s.sketchbook() + "/libraries/Tidewarden/Tidewarden.h", "#pragma once\n");
        ProgramState program = s.Start(Quiet());
        TWGenDlg window(s.services, program);
        QCOMPARE(Status(window), QString());
    }

    void checkSetupReportsTheSketchOfThisMoment() {
        WindowServices s;
        ProgramState program = s.Start(Quiet());
        TWGenDlg window(s.services, program);
        SetupReport shown;
        // Arranged before the command is triggered, because the trigger returns only after the
        // dialog has closed.
        WhenModal([&shown](QWidget* modal) {
            auto* dialog = qobject_cast<CheckSetupDlg*>(modal);
            QVERIFY(dialog);
            QSignalSpy checked(dialog, &CheckSetupDlg::checked);
            // The check may be over already, in which case its signal would not come again and
            // waiting would run into the time limit. Only a check still running is waited for, up
            // to ten seconds.
            QVERIFY(!dialog->checking() || checked.wait(10000));
            shown = dialog->report();
            dialog->reject();
        });
        Command(window, CommandId::kCheckSetup)->trigger();
        const auto header =
            std::find_if(shown.items.begin(), shown.items.end(),
                         [](const CheckItem& i) { return i.name == "Tidewarden.h"; });
        // Checked before the iterator is used: an item missing from the report would leave it at
        // the end, where it must not be dereferenced.
        QVERIFY(header != shown.items.end());
        QCOMPARE(header->mark, CheckMark::Missing);
        QVERIFY(!shown.Complete());
        QVERIFY(s.prompter.shown().empty());
        QVERIFY(!s.store.written());
    }

    void theSketchWrittenOpensItsFolderFromTheStatus() {
        WindowServices s;
        s.folders.programs["xdg-open"] = "/usr/bin/xdg-open";
        ProgramState program = s.Start(Quiet());
        TWGenDlg window(s.services, program);
        window.show();
        QVERIFY(QTest::qWaitForWindowExposed(&window));
        ShowTab(window, 1);
        Button(window, 1004)->click();
        QCOMPARE(Status(window), QStringLiteral("Success, Generated TW_032912_0134.pde"));
        auto* pane = window.findChild<QLabel*>("pane0");
        QCOMPARE(pane->toolTip(), QString::fromStdString(s.sketchPath(".pde")));
        // The folder opens by mouse and by keyboard. Each way must start the program once, which
        // makes the two starts counted below.
        QTest::mouseClick(pane, Qt::LeftButton);
        pane->setFocus();
        QTest::keyClick(pane, Qt::Key_Return);
        // The argument is the sketch's folder, while the tooltip names the .pde file inside it.
        const std::vector<std::string> folder{s.sketchbook() + "/TW_032912_0134"};
        QCOMPARE(s.launcher.starts.size(), std::size_t{2});
        for (const RecordingLauncher::Started& start : s.launcher.starts) {
            QCOMPARE(start.program, std::string("/usr/bin/xdg-open"));
            QCOMPARE(start.arguments, folder);
        }
        // Changing the tab clears the status and the path behind it, so another click starts
        // nothing and the count stays at two.
        ShowTab(window, 0);
        QCOMPARE(pane->toolTip(), QString());
        QTest::mouseClick(pane, Qt::LeftButton);
        QCOMPARE(s.launcher.starts.size(), std::size_t{2});
    }

    void closeAndExitEndTheWindowWithoutAsking_data() {
        QTest::addColumn<bool>("byExit");
        QTest::newRow("Close button") << false;
        QTest::newRow("File > Exit") << true;
    }
    void closeAndExitEndTheWindowWithoutAsking() {
        QFETCH(bool, byExit);
        WindowServices s;
        ProgramState program = s.Start(Quiet());
        TWGenDlg window(s.services, program);
        window.show();
        QVERIFY(QTest::qWaitForWindowExposed(&window));
        if (byExit) {
            Command(window, CommandId::kExit)->trigger();
        } else {
            Button(window, 1019)->click();
        }
        // Both ways only post the close request, so the window is still up when the call returns;
        // it goes once the event loop runs.
        QVERIFY2(window.isVisible(), "the close request is posted");
        QTRY_VERIFY(!window.isVisible());
        QVERIFY(s.launcher.starts.empty());
        QVERIFY(s.prompter.shown().empty());
        QVERIFY(!s.store.written());
    }
};

// Qt Test finds the private slots through the meta-object and runs them in the order declared,
// taking a slot that ends in _data as the rows of its namesake. The .moc file included below
// supplies that meta-object, as the class is defined in a .cpp file.
TWGEN_UI_TEST_MAIN(TWGenDlgTest)
#include "TWGenDlgTest.moc"
