// SPDX-License-Identifier: GPL-3.0-or-later
#include <QComboBox>
#include <QPushButton>
#include <QRadioButton>
#include <QTabBar>
#include <QTabWidget>
#include <filesystem>

#include "ScopedEnvironment.h"
#include "UiTestMain.h"
#include "credentials/WifiCredentials.h"
#include "platform/JsonSettingsStore.h"
#include "platform/PosixFileReplacer.h"
#include "platform/PosixProcessLauncher.h"
#include "platform/SodiumSecretProtector.h"
#include "platform/SystemClock.h"
#include "platform/XdgSystemFolders.h"
#include "program/ProgramState.h"
#include "support/FakeSerialPorts.h"
#include "support/FakeSystemChecks.h"
#include "support/FakeTemporaryFolders.h"
#include "support/ScriptedPrompter.h"
#include "support/ScriptedRunner.h"
#include "support/TwgenHome.h"
#include "window/TWGenDlg.h"

namespace fs = std::filesystem;

namespace {

// Both runs must use this one stamp, because the sketch's folder and file name come from it:
// 03/29/2012 01:34 gives TW_032912_0134. A different minute in either run would put its sketch
// under another name.
constexpr const char* kStamp = "1332984840";  // 03/29/2012 01:34 UTC

// The same saved settings, key and installed header in a home; Celsius kept
// as the temperature unit when asked.
void WriteInputs(const TwgenHome& home, bool celsiusStored) {
    // The folder that CopyInputs later takes over whole, so the settings and the key that protects
    // the credentials stay together.
    const std::string config = home / ".config/Brackwater";
    {
        JsonSettingsStore store(config + "/TWGen.json");
        SodiumSecretProtector secrets(config + "/TWGen.key");
        store.WriteInt("", "RegistrySavePrompt", 2);
        store.WriteInt("", "LaunchArduino", 2);
        store.WriteInt("", "DevLibraryVersion", 2);
        store.WriteInt("Main Relay", "Port2", 336);
        store.WriteInt("Main Relay", "Port4", 346);
        store.WriteInt("Main Relay", "Delay4", 12);
        // Left out for the "Celsius chosen" row, where the unit has to come from the switch in one
        // run and from the click in the other.
        if (celsiusStored) {
            store.WriteInt("Controller", "TemperatureUnit", 1);
        }
        // The name and password come back as "admin:s3cret" in the sketch, which shows that the
        // window could read the protected value with the copied key.
        if (WifiCredentials{"admin", "s3cret"}.Store(store, secrets) != SecretStatus::Done) {
            QFAIL("the credentials could not be stored");
        }
    }
    WriteFile(home / "Arduino/libraries/Tidewarden_Features/Tidewarden_Features.h",
              "#define wifi\r\n#define DateTimeSetup\r\n#define CUSTOM_MENU\r\n"
              "#define CUSTOM_MENU_ENTRIES 3\r\n#define RelayExp\r\n#define "
              "InstalledRelayExpansionModules 2\r\n");
}

// Copies instead of writing the inputs a second time, so both homes hold the same key file and the
// same protected credentials. No overwrite option is given, so fs::copy throws if one of the files
// already exists in the target.
void CopyInputs(const TwgenHome& from, const TwgenHome& to) {
    fs::copy(from / ".config", to / ".config", fs::copy_options::recursive);
    fs::copy(from / "Arduino", to / "Arduino", fs::copy_options::recursive);
}

}  // namespace

// The window's Generate on the Controller tab, with Celsius and PWMSlope chosen
// on the page, writes what `twgen --generate controller --celsius --pwm-slope`
// writes from the same saved settings; with Celsius the stored unit, the page
// shows it and `--celsius` is not needed.
class WindowMatchesHeadlessTest : public QObject {
    Q_OBJECT

private Q_SLOTS:
    void controllerGenerateWritesTheSameBytes_data() {
        QTest::addColumn<bool>("celsiusStored");
        QTest::newRow("Celsius chosen") << false;
        QTest::newRow("Celsius stored") << true;
    }
    // Runs the program headless in one home, then drives the window in this process on a copy of
    // the same inputs, and compares the two sketches and the two headers.
    void controllerGenerateWritesTheSameBytes() {
        QFETCH(bool, celsiusStored);
        TwgenHome headless(kStamp);
        TwgenHome window;
        WriteInputs(headless, celsiusStored);
        // The copy has to come before the headless run, which lists the installed header among its
        // results; a later copy would start the window from generated files.
        CopyInputs(headless, window);
        const std::string header = "Arduino/libraries/Tidewarden_Features/Tidewarden_Features.h";
        const std::string sketch = "Arduino/TW_032912_0134/TW_032912_0134.ino";

        std::vector<std::string> arguments{"--generate", "controller", "--pwm-slope"};
        // The switch stands in for the click on the page, so it is passed just in the row where
        // the page is clicked.
        if (!celsiusStored) {
            arguments.push_back("--celsius");
        }
        const ProgramResult result = headless.Run(arguments);
        QCOMPARE(result.status, 0);
        // The header's path comes first, then the sketch's, one to a line.
        QCOMPARE(result.out, (headless / header) + "\n" + (headless / sketch) + "\n");

        // Declared ahead of the services and the dialog, so it is destroyed after them and they
        // still see the window's home while they shut down. The variables are set before the
        // default paths of the store and key are asked for.
        ScopedEnvironment environment;
        environment.Set("HOME", window.path());
        environment.Set("XDG_CONFIG_HOME", window / ".config");
        environment.Set("PATH", window / "bin");
        environment.Set("SOURCE_DATE_EPOCH", kStamp);
        JsonSettingsStore store(JsonSettingsStore::DefaultPath());
        ScriptedPrompter prompter;
        SystemClock clock;
        PosixProcessLauncher launcher;
        XdgSystemFolders folders;
        SodiumSecretProtector secrets(SodiumSecretProtector::DefaultPath());
        FakeSerialPorts serial;
        PosixFileReplacer files;
        ScriptedRunner runner;
        FakeSystemChecks checks;
        FakeTemporaryFolders temporary;
        Services services{store,  prompter, clock,  launcher, folders,  secrets,
                          serial, files,    runner, checks,   temporary};
        // Empty parameters give no overrides from the command line, so the copied settings decide.
        ProgramState program = ProgramState::Start({}, services);
        TWGenDlg dialog(services, program);
        dialog.show();
        QVERIFY(QTest::qWaitForWindowExposed(&dialog));
        QTabBar* tabs = dialog.findChild<QTabWidget*>("1003")->tabBar();
        // Tab 1 is the Controller page; a real click on the tab bar takes the path a user takes.
        QTest::mouseClick(tabs, Qt::LeftButton, {}, tabs->tabRect(1).center());
        QCOMPARE(tabs->currentIndex(), 1);
        auto* celsius = dialog.findChild<QRadioButton*>("1030");
        // Checked before any click, to prove that the page shows the stored unit by itself.
        QCOMPARE(celsius->isChecked(), celsiusStored);
        if (!celsiusStored) {
            // Four pixels from the left edge at mid-height hits the indicator; the middle of a
            // wide radio button can lie beyond its label, where a click does nothing.
            QTest::mouseClick(celsius, Qt::LeftButton, {}, QPoint(4, celsius->height() / 2));
        }
        QVERIFY(celsius->isChecked());
        auto* pwmSlope = dialog.findChild<QComboBox*>("1036");
        pwmSlope->setFocus();
        // One step down must land on "Yes", so the test also relies on the order of the entries
        // and on the one selected at the start.
        QTest::keyClick(pwmSlope, Qt::Key_Down);
        QCOMPARE(pwmSlope->currentText(), QStringLiteral("Yes"));
        QPushButton* generate = dialog.findChild<QPushButton*>("1004");
        QTest::mouseClick(generate, Qt::LeftButton);

        QVERIFY(prompter.shown().empty());
        const std::string windowSketch = ReadFile(window / sketch);
        // Comes before the comparison so that two empty texts cannot pass as equal.
        QVERIFY(!windowSketch.empty());
        QVERIFY(windowSketch.find("WifiAuthentication(\"admin:s3cret\");") != std::string::npos);
        QVERIFY(windowSketch.find("SetTemperatureUnit(1)") != std::string::npos);
        QVERIFY(windowSketch.find("PWMSlope") != std::string::npos);
        QVERIFY(windowSketch == ReadFile(headless / sketch));
        QVERIFY(ReadFile(window / header) == ReadFile(headless / header));
    }
};

TWGEN_UI_TEST_MAIN(WindowMatchesHeadlessTest)
#include "WindowMatchesHeadlessTest.moc"
