// SPDX-License-Identifier: GPL-3.0-or-later
// Renders the screenshots of the README and the AppStream metainfo from the
// real window on a home of its own: twgen-screenshots FOLDER writes one PNG
// file per tab and dialog into FOLDER.

#include <QApplication>
#include <QFont>
#include <QListWidget>
#include <QPushButton>
#include <QStyleFactory>
#include <QTabWidget>
#include <QTreeWidget>
#include <atomic>
#include <cstdio>
#include <filesystem>
#include <string>

#include "QuietPrompter.h"
#include "ScreenshotHome.h"
#include "ScreenshotSerialPorts.h"
#include "ScreenshotSettings.h"
#include "ScreenshotSetupReport.h"
#include "ScreenshotUpload.h"
#include "ShownLocationStore.h"
#include "memory/ui/TWInternalMemoryPage.h"
#include "platform/JsonSettingsStore.h"
#include "platform/PosixFileReplacer.h"
#include "platform/PosixProcessLauncher.h"
#include "platform/PosixProcessRunner.h"
#include "platform/PosixSystemChecks.h"
#include "platform/PosixTemporaryFolders.h"
#include "platform/SodiumSecretProtector.h"
#include "platform/SystemClock.h"
#include "platform/XdgSystemFolders.h"
#include "program/ProgramState.h"
#include "resources/ControlIds.h"
#include "resources/SerialControlIds.h"
#include "resources/UploadDlgIds.h"
#include "serial/ComPortTest.h"
#include "serial/FindController.h"
#include "serial/ui/ComPortListDlg.h"
#include "shell/Services.h"
#include "toolchain/ui/CheckSetupDlg.h"
#include "upload/UploadThroughServices.h"
#include "upload/ui/UploadDlg.h"
#include "window/DlgStatusBar.h"
#include "window/SettingsDlg.h"
#include "window/TWGenDlg.h"

namespace fs = std::filesystem;

namespace {

// Writes what the widget shows, laid out and drawn, to folder/name.
class Camera {
public:
    explicit Camera(fs::path folder) : folder_(std::move(folder)) {}

    // Can be called again for a window already on screen, as the tab pictures do. The pending
    // events are handled before the grab, so a tab change or a new text is laid out first. A
    // failed save is reported and remembered, and the run goes on to the other pictures.
    void Take(QWidget& widget, const char* name) {
        widget.show();
        QApplication::processEvents();
        const fs::path file = folder_ / name;
        if (!widget.grab().save(QString::fromStdString(file.string()), "PNG")) {
            std::fprintf(stderr, "twgen-screenshots: cannot write %s\n", file.c_str());
            failed_ = true;
        }
    }

    bool failed() const { return failed_; }

private:
    fs::path folder_;
    // Set once and never cleared, so one failed picture is enough to make main return 1.
    bool failed_ = false;
};

// Finds a child by its object name, which is the control's id in decimal: id 1200 would be looked
// up as "1200". Callers use the pointer at once, so the control must exist under that id and be of
// type T.
template <typename T>
T* Control(QWidget& window, int id) {
    return window.findChild<T*>(QString::number(id));
}

// Find Controller without its progress dialog: the ports are tested at once
// and the list comes up on the port without permission, whose reason the
// dialog then shows.
class ListedFindController : public FindControllerView {
public:
    ListedFindController(TWGenDlg& window, SerialPorts& ports, Camera& camera)
        : window_(window), ports_(ports), camera_(camera) {}

    // The stop flag is a local constant, so nothing can break the test off, and the returned
    // optional always holds the list, even an empty one.
    std::optional<std::vector<ComPortEntry>> TestPorts(std::vector<ComPortEntry> entries) override {
        const std::atomic<bool> stop{false};
        TestComPorts(entries, ports_, stop);
        return entries;
    }

    void SetPortPane(const std::string& text) override {
        // Looked up by type alone, so the window has to keep a DlgStatusBar among its children.
        window_.findChild<DlgStatusBar*>()->SetControllerPort(QString::fromStdString(text));
    }

    // The dialog is never run modally: the camera shows and grabs it, and it is gone when this
    // method returns, so no one has to close it.
    void ShowList(const std::vector<ComPortEntry>& entries) override {
        ComPortListDlg dialog(entries, &window_);
        auto* list = Control<QListWidget>(dialog, ControlId::kComPortList);
        // Matching the start of the text also finds an item that has more after the port's name.
        // Without a match the dialog keeps its own selection.
        const QList<QListWidgetItem*> denied = list->findItems("ttyUSB0", Qt::MatchStartsWith);
        if (!denied.isEmpty()) {
            list->setCurrentItem(denied.front());
        }
        camera_.Take(dialog, "find-controller.png");
    }

private:
    TWGenDlg& window_;
    SerialPorts& ports_;
    Camera& camera_;
};

// Tabs count from 0. The callers pair each index with a file name by hand, so moving a tab in the
// window puts the wrong page under a name, which a check of file names alone does not notice.
void ShowTab(TWGenDlg& window, int tab) {
    Control<QTabWidget>(window, ControlId::kTabSheet)->setCurrentIndex(tab);
}

// click() runs directly connected handlers before it returns, so a picture taken next shows their
// effect.
void Generate(TWGenDlg& window) {
    Control<QPushButton>(window, ControlId::kGenerate)->click();
}

// The development-libraries window: Find Controller first, so the status bar
// names the port, then every tab, the Controller tab after a Generate, and
// the Settings, Internal Memory and Check Setup dialogs.
void RenderDevelopmentWindow(Services& services, Camera& camera) {
    ProgramState program = ProgramState::Start(CmdLineParams(), services);
    // Filled before the window is built, so the window starts out with these entries.
    FillCustomMenu(program.features, program.menu);
    TWGenDlg window(services, program);
    window.show();

    ListedFindController find(window, services.serial, camera);
    // Calls back into the view above, which takes find-controller.png and sets the port pane. It
    // runs before info.png so that the main window's pictures carry the port.
    FindController(services.serial, services.prompter, find);

    camera.Take(window, "info.png");
    ShowTab(window, 1);
    // Generated with the Controller tab in front, and only after info.png, which shows the window
    // before any Generate.
    Generate(window);
    camera.Take(window, "controller.png");
    ShowTab(window, 2);
    camera.Take(window, "features.png");
    ShowTab(window, 3);
    camera.Take(window, "main-relay.png");
    ShowTab(window, 4);
    camera.Take(window, "custom-menu.png");

    // The IDE as a user's home would show it, not the temporary home's path.
    SettingsDlg settings(program.settings,
                         "/home/aquarist/.local/opt/Tidewarden Controller/arduino", services.store,
                         services.prompter, &window);
    camera.Take(settings, "settings.png");
    // The window's Upload beside Generate, as the window opens the dialog.
    MemoryUpload upload{[](QWidget*, const std::function<GenerationResult()>&, const MemoryTable&,
                           const std::function<void(const QString&)>&) {},
                        WhyNoUpload(program)};
    // The upload action passed in is an empty function, since the page is only drawn here and its
    // button is not pressed.
    TWInternalMemoryPage memory(program, services, &window, upload);
    camera.Take(memory, "internal-memory.png");

    CheckSetupDlg check([](const std::atomic<bool>&) { return ScreenshotSetupReport(); }, &window);
    // The picture has to wait for the report. Events are processed meanwhile, because a plain wait
    // would stop the dialog from handling them.
    while (check.checking()) {
        QApplication::processEvents(QEventLoop::WaitForMoreEvents, 100);
    }
    camera.Take(check, "check-setup.png");

    // The upload while it flashes, its log opened.
    UploadDlg uploading(ScreenshotUploadRun(), std::nullopt, &window);
    auto* steps = Control<QTreeWidget>(uploading, ControlId::kUploadSteps);
    // The tree stays empty until the run calls ShowSteps, and that call already carries the steps
    // at 62 %, so one item is proof enough.
    while (steps->topLevelItemCount() == 0) {
        QApplication::processEvents(QEventLoop::WaitForMoreEvents, 100);
    }
    QApplication::processEvents();
    Control<QPushButton>(uploading, ControlId::kUploadDetails)->click();
    camera.Take(uploading, "upload.png");
}

// The standard-libraries window, after a Generate.
void RenderStandardWindow(Services& services, Camera& camera) {
    CmdLineParams params;
    // Chosen through the parameters, so this function need not overwrite the mode that the
    // settings store holds.
    params.modeOverride = LibraryMode::Standard;
    ProgramState program = ProgramState::Start(params, services);
    TWGenDlg window(services, program);
    window.show();
    Generate(window);
    camera.Take(window, "standard-libraries.png");
}

}  // namespace

// Returns 2 for a wrong call, 1 when the setup or a picture failed or a message box came up, and 0
// otherwise.
int main(int argc, char** argv) {
    if (argc != 2) {
        std::fprintf(stderr, "usage: twgen-screenshots FOLDER\n");
        return 2;
    }
    const fs::path folder = fs::absolute(argv[1]);
    std::error_code error;
    // The error is not looked at here: a folder that already exists is fine, and the next test
    // decides, also refusing a path that names a plain file.
    fs::create_directories(folder, error);
    if (!fs::is_directory(folder, error)) {
        std::fprintf(stderr, "twgen-screenshots: cannot make %s\n", folder.c_str());
        return 1;
    }
    // Made before the DefaultPath calls below, so that the stores can find their places in it, and
    // declared first among the objects so that it outlives them.
    const ScreenshotHome home;
    if (!home.ok()) {
        return 1;
    }
    QApplication application(argc, argv);
    // A fixed style and font keep the pictures from following the desktop's theme.
    QApplication::setStyle(QStyleFactory::create(QStringLiteral("Fusion")));
    QApplication::setFont(QFont(QStringLiteral("DejaVu Sans"), 9));

    JsonSettingsStore file(JsonSettingsStore::DefaultPath());
    // Keeps a reference to the real store, which must therefore be declared before it.
    ShownLocationStore store(file, "/home/aquarist/.config/Brackwater/TWGen.json");
    // Has to come before the first ProgramState::Start, which is given this store through the
    // services.
    if (!StoreScreenshotSettings(store)) {
        std::fprintf(stderr, "twgen-screenshots: cannot store the settings\n");
        return 1;
    }
    QuietPrompter prompter;
    SystemClock clock;
    PosixProcessLauncher launcher;
    XdgSystemFolders folders;
    SodiumSecretProtector secrets(SodiumSecretProtector::DefaultPath());
    ScreenshotSerialPorts serial;
    PosixFileReplacer files;
    PosixProcessRunner runner;
    PosixSystemChecks checks(SodiumSecretProtector::DefaultPath());
    PosixTemporaryFolders temporary;
    // Filled by position, so the order must follow the members of Services. Both windows work on
    // this same set.
    Services services{store,  prompter, clock,  launcher, folders,  secrets,
                      serial, files,    runner, checks,   temporary};

    // One camera serves both windows, so a failure in either reaches the exit code.
    Camera camera(folder);
    RenderDevelopmentWindow(services, camera);
    RenderStandardWindow(services, camera);

    // No step here is meant to raise a message box. One recorded text makes the run fail even when
    // all the pictures were written.
    for (const std::string& text : prompter.texts()) {
        std::fprintf(stderr, "twgen-screenshots: unexpected box: %s\n", text.c_str());
    }
    return camera.failed() || !prompter.texts().empty() ? 1 : 0;
}
