// SPDX-License-Identifier: GPL-3.0-or-later
#include "window/TWGenDlg.h"

#include <QCloseEvent>
#include <QGuiApplication>
#include <QHBoxLayout>
#include <QMenu>
#include <QMenuBar>
#include <QPushButton>
#include <QScopedValueRollback>
#include <QScreen>
#include <QTimer>
#include <QVBoxLayout>

#include "adapters/JsonSettingsExportCodec.h"
#include "credentials/ui/CPortalDlg.h"
#include "credentials/ui/WifiPasswordDlg.h"
#include "features/FeatureCommands.h"
#include "memory/InternalMemoryValues.h"
#include "memory/ui/TWInternalMemoryPage.h"
#include "program/CloseRule.h"
#include "program/GenerationInputs.h"
#include "program/PageValues.h"
#include "program/SettingsExchange.h"
#include "resources/CommandIds.h"
#include "resources/ControlIds.h"
#include "resources/MenuIds.h"
#include "resources/StringTable.h"
#include "serial/ui/ComPortListDlg.h"
#include "shell/LibraryVersion.h"
#include "shell/OpenFolder.h"
#include "shell/SettingsChoice.h"
#include "shell/WindowPlacement.h"
#include "sketch/PortalCommand.h"
#include "toolchain/SetupCheck.h"
#include "toolchain/ui/CheckSetupDlg.h"
#include "upload/UploadThroughServices.h"
#include "widgets/PreviewDlg.h"
#include "widgets/ProgramIcon.h"
#include "widgets/QtText.h"
#include "widgets/TabPageWidget.h"
#include "window/AboutDlg.h"
#include "window/DlgStatusBar.h"
#include "window/SettingsDlg.h"
#include "window/TWTabSheet.h"
#include "window/TabPageFactories.h"

namespace {

// Joins the tab pages, the menus and the row of buttons to the program's records in program_. A
// menu command and the button of the same purpose run the same slot, and the slots that concern a
// page ask the active one to do the work. When the records change, ShowChange tells the pages
// already made, while later pages are built from program_. Actions are found by number in
// commands_, which CreateMenus must fill before anything looks one up. generating_ keeps Generate,
// Upload and Preview from starting inside one another, and restartFlag_ carries a wanted restart
// to closeEvent, which performs it.
const QString kCaption = QStringLiteral("Tidewarden Zivodariz");

// The window's size at the start, in dialog units: tall enough for the Main
// Relay page, the tallest, so that the window does not grow when a page made
// after the start first comes up.
constexpr int kWidthUnits = 385;
constexpr int kHeightUnits = 290;

// A size given in the dialog units of the window's font.
QSize DialogUnits(const QFontMetrics& metrics, int width, int height) {
    // A horizontal unit is a quarter of the average character width and a vertical one an eighth
    // of the font's height. With characters 6 wide and 16 high, 385 by 290 units give 577 by 580
    // pixels; multiplying before dividing keeps the rounding loss below one pixel.
    return {width * metrics.averageCharWidth() / 4, height * metrics.height() / 8};
}

QPushButton* NewButton(int id, const QString& text, QWidget* parent) {
    auto* button = new QPushButton(text, parent);
    button->setObjectName(QString::number(id));
    button->setAutoDefault(false);
    // A hidden button keeps its room in the row, so the others do not move when Launch, Upload,
    // Generate or Preview comes and goes.
    QSizePolicy policy = button->sizePolicy();
    policy.setRetainSizeWhenHidden(true);
    button->setSizePolicy(policy);
    return button;
}

}  // namespace

// The functions given to upload_ hold services and program by reference, so both must outlive the
// window. The order of the body matters: pages, then buttons, then menus, then the first
// ApplyView, and the stored placement only after the default size has been set.
TWGenDlg::TWGenDlg(Services& services, ProgramState& program, QWidget* parent)
    : QMainWindow(parent),
      services_(services),
      program_(program),
      findController_(services.serial, services.prompter),
      upload_({[&services](const UploadRequest& request, UploadView& view,
                           const std::atomic<bool>& cancel) {
                   return RunUploadThroughServices(services, request, view, cancel);
               },
               [&program](std::vector<SketchName> sketches, bool firstIsMemory,
                          std::optional<ComPortEntry> port) {
                   return UploadRequestFor(program, std::move(sketches), firstIsMemory,
                                           std::move(port));
               },
               [](const std::vector<ComPortEntry>& ports, QWidget* parent) {
                   ComPortListDlg list(ports, parent);
                   list.exec();
               },
               services.prompter, services.store}) {
    setWindowTitle(kCaption);
    setWindowIcon(ProgramIcon());
    statusBar_ = new DlgStatusBar(this);
    setStatusBar(statusBar_);

    auto* central = new QWidget(this);
    tabs_ = new TWTabSheet(central);
    auto* layout = new QVBoxLayout(central);
    layout->addWidget(tabs_, 1);
    // The pages come before the buttons, so Tab reaches the page's controls
    // first, as they stand above the buttons.
    const LibraryMode mode = program_.settings.DevelopmentLibraries;
    // Comes before CreatePages, because the pages are made from program_.
    if (mode == LibraryMode::Development) {
        program_.StartWindowRun();
    }
    // CreatePages gets a function rather than finished pages, so a page can also be made later,
    // when it first comes up.
    tabs_->CreatePages(mode, [this](TabPage page) { return CreatePage(page); });
    layout->addWidget(CreateButtons());
    setCentralWidget(central);
    // Launch starts hidden; from here on ShowStatus alone decides whether it is seen.
    launch_->hide();

    CreateMenus();
    // Has to follow CreateMenus and CreateButtons: it looks up the Preview and Upload actions with
    // at(), which throws when they are not registered, and sets the buttons' state.
    ApplyView(ViewAtStart(mode));
    if (SetupIncomplete(program_.arduino)) {
        statusBar_->SetMessage(ToQString(kSetupIncompleteNote));
    }
    connect(statusBar_, &DlgStatusBar::folderRequested, this, [this](const QString& folder) {
        OpenFolder(folder.toStdString(), services_.folders, services_.launcher, services_.prompter);
    });
    // Connected before RestorePlacement, which may bring up another page than the first; the
    // buttons and the Reset menu must then follow it.
    connect(tabs_, &TWTabSheet::pageChanged, this, &TWGenDlg::OnPageChanged);
    // Takes the larger of the layout's own hint and the fixed size in each direction. The dialog
    // units cover only the content, so the heights of the menu bar and the status bar are added to
    // them.
    resize(sizeHint().expandedTo(
        DialogUnits(fontMetrics(), kWidthUnits, kHeightUnits) +
        QSize(0, menuBar()->sizeHint().height() + statusBar_->sizeHint().height())));
    RestorePlacement();
    // The baseline closeEvent compares with. It is taken last, so whatever the pages show once the
    // window is built counts as unchanged.
    unsaved_.emplace(CurrentPageValues());
}

QWidget* TWGenDlg::CreateButtons() {
    auto* row = new QWidget(this);
    generate_ = NewButton(ControlId::kGenerate, QStringLiteral("&Generate"), row);
    uploadButton_ = NewButton(ControlId::kUpload, QStringLiteral("&Upload"), row);
    preview_ = NewButton(ControlId::kPreview, QStringLiteral("Pre&view..."), row);
    launch_ = NewButton(ControlId::kLaunch, QStringLiteral("&Launch"), row);
    // Alt+C opens the Controller menu, so Close has no shortcut.
    QPushButton* close = NewButton(ControlId::kClose, QStringLiteral("Close"), row);
    auto* layout = new QHBoxLayout(row);
    layout->setContentsMargins(0, 0, 0, 0);
    layout->addWidget(generate_);
    layout->addWidget(uploadButton_);
    layout->addWidget(preview_);
    layout->addWidget(launch_);
    layout->addStretch(1);
    layout->addWidget(close);
    connect(generate_, &QPushButton::clicked, this, &TWGenDlg::OnGenerate);
    connect(uploadButton_, &QPushButton::clicked, this, &TWGenDlg::OnUpload);
    connect(preview_, &QPushButton::clicked, this, &TWGenDlg::OnPreview);
    connect(launch_, &QPushButton::clicked, this, &TWGenDlg::OnLaunch);
    connect(close, &QPushButton::clicked, this, &TWGenDlg::PostClose);
    return row;
}

// Pages are made before the menus, so a page gets a function that looks its command up when
// called, not the action itself. A page must not trigger a command before CreateMenus has run, as
// at() would throw.
TabPageWidget* TWGenDlg::CreatePage(TabPage page) {
    return MakeTabPage(
        page, {services_, program_, [this](int command) { commands_.at(command)->trigger(); }});
}

// The window owns the action and commands_ finds it by number, so each number may be added once: a
// second action would replace the first in the map. Without a menu the action is only registered,
// for CreateResetMenu to place.
QAction* TWGenDlg::AddCommand(QMenu* menu, int command, const QString& text) {
    auto* action = new QAction(text, this);
    action->setObjectName(QString::number(command));
    commands_[command] = action;
    if (menu) {
        menu->addAction(action);
    }
    return action;
}

void TWGenDlg::CreateMenus() {
    QMenuBar* bar = menuBar();
    // Keeps the menu bar inside the window even on a desktop with a shared one, which is also
    // where the constructor counts its height.
    bar->setNativeMenuBar(false);
    bar->setObjectName(QString::number(MenuId::kMainMenu));

    fileMenu_ = bar->addMenu(QStringLiteral("&File"));
    connect(AddCommand(fileMenu_, CommandId::kPreview, QStringLiteral("Pre&view...")),
            &QAction::triggered, this, &TWGenDlg::OnPreview);
    fileMenu_->addSeparator();
    // "E&xit" has the x, so the export takes the E.
    connect(
        AddCommand(fileMenu_, CommandId::kExportSettings, QStringLiteral("&Export Settings...")),
        &QAction::triggered, this, &TWGenDlg::OnExportSettings);
    connect(
        AddCommand(fileMenu_, CommandId::kImportSettings, QStringLiteral("I&mport Settings...")),
        &QAction::triggered, this, &TWGenDlg::OnImportSettings);
    fileMenu_->addSeparator();
    QAction* exit = AddCommand(fileMenu_, CommandId::kExit, QStringLiteral("E&xit"));
    // The Linux desktops' quit key, which closes as every other way does.
    // Fixed rather than QKeySequence::Quit, which some platforms leave empty.
    exit->setShortcut(QKeySequence(Qt::CTRL | Qt::Key_Q));
    connect(exit, &QAction::triggered, this, &TWGenDlg::PostClose);

    editMenu_ = bar->addMenu(QStringLiteral("&Edit"));
    connect(AddCommand(editMenu_, CommandId::kSettings, QStringLiteral("&Settings...")),
            &QAction::triggered, this, &TWGenDlg::OnSettings);

    QMenu* controller = bar->addMenu(QStringLiteral("&Controller"));
    connect(
        AddCommand(controller, CommandId::kFindController, QStringLiteral("F&ind Controller...")),
        &QAction::triggered, this, [this] {
            // The port found is kept only as the status bar's text, and that is where the upload
            // commands read it from.
            findController_.Run(
                this, [this](const QString& port) { statusBar_->SetControllerPort(port); });
        });
    // "Show &Unknown Features..." has the U in this menu.
    connect(AddCommand(controller, CommandId::kUpload, QStringLiteral("Upload to &Controller...")),
            &QAction::triggered, this, &TWGenDlg::OnUpload);
    connect(AddCommand(controller, CommandId::kPortal, QStringLiteral("P&ortal...")),
            &QAction::triggered, this, &TWGenDlg::OnPortal);
    connect(AddCommand(controller, CommandId::kWifiPassword,
                       QStringLiteral("&Password Protect WIFI...")),
            &QAction::triggered, this, &TWGenDlg::OnWifiPassword);
    // Asks the tabs rather than program_.settings, so that the menu matches the pages that were
    // made even if the setting changes while the window is open.
    if (tabs_->mode() == LibraryMode::Development) {
        // The standard libraries have no features and no internal memory table.
        controller->addSeparator();
        connect(AddCommand(controller, CommandId::kImportFeatures,
                           QStringLiteral("Import &Features from File...")),
                &QAction::triggered, this, [this] {
                    ImportFeaturesFile(program_.features, services_.prompter,
                                       [this] { ShowChange(RecordsChange::FeatureFlags); });
                });
        connect(AddCommand(controller, CommandId::kShowUnknownFeatures,
                           QStringLiteral("Show &Unknown Features...")),
                &QAction::triggered, this,
                [this] { ShowUnknownFeatures(program_.features, services_.prompter); });
        connect(AddCommand(controller, CommandId::kShowLibraryVersion,
                           QStringLiteral("Show &Library Version...")),
                &QAction::triggered, this, [this] {
                    ShowLibraryVersion(program_.arduino.paths.LibrariesFolder, services_.prompter);
                });
        connect(AddCommand(controller, CommandId::kInternalMemory,
                           QStringLiteral("Internal &Memory...")),
                &QAction::triggered, this, &TWGenDlg::OnInternalMemory);
    }

    QMenu* help = bar->addMenu(QStringLiteral("&Help"));
    connect(AddCommand(help, CommandId::kCheckSetup, QStringLiteral("Check &Setup...")),
            &QAction::triggered, this, &TWGenDlg::OnCheckSetup);
    connect(AddCommand(help, CommandId::kAbout, QStringLiteral("&About...")), &QAction::triggered,
            this, &TWGenDlg::OnAbout);

    const std::vector<std::pair<int, QString>> resets{
        {CommandId::kResetAll, QStringLiteral("All / Defaults")},
        {CommandId::kResetSaved, QStringLiteral("Saved Values")},
        {CommandId::kResetPorts, QStringLiteral("Ports")},
        {CommandId::kResetFeedingMode, QStringLiteral("Feeding Mode")},
        {CommandId::kResetWaterChangeMode, QStringLiteral("Water Change Mode")},
        {CommandId::kResetOverheat, QStringLiteral("Overheat")},
        {CommandId::kResetLightsOn, QStringLiteral("Lights On")},
        {CommandId::kResetTemperature, QStringLiteral("Temperature")},
        {CommandId::kResetPortal, QStringLiteral("Portal")},
    };
    for (const auto& [command, text] : resets) {
        // One action serves several Reset menus, "All / Defaults" being in all three. The page is
        // looked up when the action fires, so it resets whichever page is active then. The number
        // is copied into the function because the loop variable is gone by that time.
        connect(AddCommand(nullptr, command, text), &QAction::triggered, this,
                [this, command = command] { ActivePage()->Reset(command); });
    }
    // CreateResetMenu tests for this same 0, so the two must change together and no Reset command
    // may be numbered 0.
    constexpr int kSeparator = 0;
    CreateResetMenu(MenuId::kResetBasic, {CommandId::kResetAll, CommandId::kResetSaved});
    CreateResetMenu(MenuId::kResetRelay, {CommandId::kResetAll, CommandId::kResetSaved, kSeparator,
                                          CommandId::kResetPorts, CommandId::kResetFeedingMode,
                                          CommandId::kResetWaterChangeMode,
                                          CommandId::kResetOverheat, CommandId::kResetLightsOn});
    CreateResetMenu(MenuId::kResetController,
                    {CommandId::kResetAll, CommandId::kResetSaved, kSeparator,
                     CommandId::kResetTemperature, CommandId::kResetPortal});
}

// The commands must already be registered, since at() throws on an unknown number. The menu is
// stored under menuId and is not shown until InstallResetMenu attaches it.
QMenu* TWGenDlg::CreateResetMenu(int menuId, const std::vector<int>& commands) {
    auto* menu = new QMenu(ToQString(LoadString(StringId::kReset)), this);
    menu->setObjectName(QString::number(menuId));
    for (int command : commands) {
        if (command == 0) {
            menu->addSeparator();
        } else {
            menu->addAction(commands_.at(command));
        }
    }
    resetMenus_[menuId] = menu;
    return menu;
}

// The Preview button and the Preview menu entry follow Generate: a page that cannot generate has
// nothing to preview. The active page must already be the one the view is for, because ShowUpload
// asks the tabs for it.
void TWGenDlg::ApplyView(const TabView& view) {
    generate_->setText(ToQString(view.generateText));
    generate_->setVisible(view.generateShown);
    preview_->setVisible(view.generateShown);
    commands_.at(CommandId::kPreview)->setEnabled(view.generateShown);
    PostResetMenu(view.resetMenu);
    ShowUpload();
}

// Two separate conditions meet here: the page must write a sketch, and WhyNoUpload must give no
// reason against uploading. The button is hidden for the first and greyed for the second, with the
// reason as its tooltip. The menu entry stays in place, so it is disabled for either.
void TWGenDlg::ShowUpload() {
    const TabPage page = tabs_->activePage();
    const bool writesSketch = page == TabPage::Controller || page == TabPage::Standard;
    const std::optional<std::string> whyNot = WhyNoUpload(program_);
    const QString tip = whyNot
                            ? ToQString(*whyNot)
                            : QStringLiteral("Generate the sketch and upload it to the controller");
    uploadButton_->setVisible(writesSketch);
    uploadButton_->setEnabled(!whyNot);
    uploadButton_->setToolTip(tip);
    QAction* action = commands_.at(CommandId::kUpload);
    action->setEnabled(writesSketch && !whyNot);
    action->setToolTip(tip);
    action->setStatusTip(tip);
}

void TWGenDlg::OnUpload() {
    // Repeats what the button shows. isHidden() is true only when the button itself was hidden,
    // while isVisible() would also be false whenever the whole window is not on screen.
    if (generating_ || uploadButton_->isHidden() || !uploadButton_->isEnabled()) {
        return;
    }
    // Held until the method returns, through every question the upload asks, and put back on each
    // way out.
    const QScopedValueRollback<bool> busy(generating_, true);
    const auto showResult = [this](const GenerationResult& result) {
        ShowStatus(ToQString(result.status), result.showLaunch, ToQString(result.sketch.path));
    };
    UploadCommand::Job job;
    job.generate = [this, showResult] { return ActivePage()->Generate(showResult); };
    // The Controller page's sketch reads the saved memory values, which may go first.
    std::optional<MemoryGeneration> memory;
    // On the Standard page this is skipped: the job then has no memory table and no generateMemory
    // function.
    if (tabs_->activePage() == TabPage::Controller) {
        memory = MemoryGenerationOf(program_, services_.store);
        // The job points into the local memory, and generateMemory refers to it too, so Run must
        // be done with the job before this method returns.
        job.memory = &memory->table;
        job.generateMemory = [this, &memory, showResult] {
            InternalMemoryValues values(memory->table);
            const MemoryValueView view = values.View();
            GenerationContext context = GenerationContextOf(services_, program_, showResult);
            // A temperature is passed on as an empty text together with the selection; another
            // kind of value is passed as the text its field would show.
            return values.Generate(
                {view.temperature ? std::string() : view.fieldText, view.selected}, memory->colors,
                context);
        };
    }
    // The status function hands Launch's present visibility back to ShowStatus, so a progress
    // message does not make the button appear or vanish. A port reported by the upload replaces
    // the one in the status bar and is the one used next time.
    upload_.Run(this, job,
                {statusBar_->controllerPort(),
                 [this](const QString& status) { ShowStatus(status, launch_->isVisible()); },
                 [this](const QString& port) { statusBar_->SetControllerPort(port); }});
}

// The change waits for the event loop, so the Edit menu is not altered in the middle of the
// handler that asked for it. Posted calls run in order, so after two quick page changes the later
// menu stays. With the window as context, a call still pending when the window is destroyed is
// dropped.
void TWGenDlg::PostResetMenu(int menuId) {
    QTimer::singleShot(0, this, [this, menuId] { InstallResetMenu(menuId); });
}

void TWGenDlg::InstallResetMenu(int menuId) {
    // The Reset entry is added once, at the end of the Edit menu; later calls only exchange its
    // submenu.
    if (!resetAction_) {
        resetAction_ = editMenu_->addAction(ToQString(LoadString(StringId::kReset)));
        resetAction_->setObjectName(QString::number(StringId::kReset));
    }
    resetAction_->setMenu(resetMenus_.at(menuId));
}

// Closing waits until the calling slot has returned, as closeEvent may open a question of its own.
// It goes through close(), so a menu exit or a restart is confirmed like any other close.
void TWGenDlg::PostClose() {
    QTimer::singleShot(0, this, [this] { close(); });
}

namespace {

// Where the platform lets a program place its own windows.
bool PositionsRestored() {
    return !PlatformPlacesWindows(QGuiApplication::platformName().toStdString());
}

}  // namespace

void TWGenDlg::RestorePlacement() {
    const WindowPlacement stored = WindowPlacement::Read(services_.store);
    std::vector<ScreenArea> screens;
    // The available area leaves out panels and docks, so the stored place is judged against the
    // room a window can really use.
    for (const QScreen* screen : QGuiApplication::screens()) {
        const QRect area = screen->availableGeometry();
        screens.push_back({area.x(), area.y(), area.width(), area.height()});
    }
    if (const auto geometry = GeometryToRestore(stored, screens, PositionsRestored())) {
        resize(geometry->width, geometry->height);
        // A place is used only when both coordinates are there; otherwise the size is restored and
        // the position is left to the platform.
        if (geometry->left && geometry->top) {
            move(*geometry->left, *geometry->top);
        }
    }
    // Set after the size and the place, which are then what the window returns to when it is no
    // longer maximised.
    if (stored.maximised) {
        setWindowState(windowState() | Qt::WindowMaximized);
    }
    if (stored.page) {
        tabs_->ShowPage(*stored.page);
    }
}

void TWGenDlg::KeepPlacement() {
    // Someone who chose never to save settings gets no placement written either.
    if (program_.settings.RegistrySavePrompt == SavePolicy::Never) {
        return;
    }
    WindowPlacement placement;
    placement.maximised = isMaximized();
    // A maximised window keeps the size and place it goes back to.
    if (!placement.maximised) {
        placement.width = width();
        placement.height = height();
        if (PositionsRestored()) {
            // pos() includes the window frame, as move() in RestorePlacement does. Taking
            // geometry() here would shift the window by the frame's thickness at each start.
            placement.left = pos().x();
            placement.top = pos().y();
        }
    }
    placement.page = tabs_->activePage();
    // As with the program's other settings, a placement not kept is not told:
    // it is no reason to keep the window open.
    static_cast<void>(placement.Write(services_.store));
}

// Starts from the records and lets each page already made put its own values over them. A page
// that was never opened therefore counts with the records' values.
PageValues TWGenDlg::CurrentPageValues() const {
    PageValues values = PageValues::Of(program_, tabs_->mode());
    for (const TabPageWidget* page : tabs_->madePages()) {
        page->ReportValues(values);
    }
    return values;
}

// The question comes first, because Stay must leave everything as it was, placement included. The
// placement is written before RestartProgram, so the newly started program can already find it.
void TWGenDlg::closeEvent(QCloseEvent* event) {
    if (ConfirmClose(CurrentPageValues(), *unsaved_, program_.settings.RegistrySavePrompt,
                     services_.store, services_.prompter) == CloseChoice::Stay) {
        event->ignore();
        // A restart the user stopped stays due, as after a declined one.
        if (restartFlag_) {
            restartFlag_ = false;
            ShowRestartDue();
        }
        return;
    }
    KeepPlacement();
    if (restartFlag_) {
        // Cleared before the restart, so a further close event cannot start the program twice.
        restartFlag_ = false;
        RestartProgram(services_.folders, services_.launcher, services_.prompter);
    }
    event->accept();
}

// Message, file and Launch change together, so neither Launch nor a file's link is left over from
// an earlier result.
void TWGenDlg::ShowStatus(const QString& text, bool showLaunch, const QString& file) {
    statusBar_->SetMessage(text, file);
    launch_->setVisible(showLaunch);
}

void TWGenDlg::OnPageChanged(TabPage oldPage, TabPage newPage) {
    TabPageWidget* left = tabs_->pageWidget(oldPage);
    // Leave() may change the records. The other pages, the new one among them, are told before the
    // window is set up for the new page; the page being left is skipped as the source of the
    // change.
    if (const std::optional<RecordsChange> change = left->Leave()) {
        ShowChange(*change, left);
    }
    ApplyView(ViewAfterTabChange(newPage));
    // The message and the Launch button belonged to the page just left.
    ShowStatus({}, false);
}

TabPageWidget* TWGenDlg::ActivePage() const {
    return tabs_->pageWidget(tabs_->activePage());
}

void TWGenDlg::OnGenerate() {
    // A second press while a Generate still asks its questions does nothing.
    if (generating_) {
        return;
    }
    // Generate may open dialogs, whose event loops still deliver menu commands and clicks to this
    // window. The flag makes those find the window busy, and it is put back when the method
    // returns.
    const QScopedValueRollback<bool> busy(generating_, true);
    ActivePage()->Generate([this](const GenerationResult& result) {
        ShowStatus(ToQString(result.status), result.showLaunch, ToQString(result.sketch.path));
    });
}

void TWGenDlg::OnPreview() {
    if (generating_) {
        return;
    }
    const GenerationPreview preview = ActivePage()->Preview();
    // Nothing to show when the page's check refused (its message was shown)
    // or the page has no Generate.
    if (preview.files.empty()) {
        return;
    }
    PreviewDlg dialog(preview, this);
    if (dialog.exec() == QDialog::Accepted) {
        // Generates anew from the page's values; the previewed files themselves are not passed on.
        OnGenerate();
    }
}

void TWGenDlg::OnLaunch() {
    program_.arduino.LaunchStep(ActivePage()->SketchName(), LaunchTrigger::LaunchButton,
                                program_.settings.LaunchArduino, services_.launcher,
                                services_.prompter);
}

// Called without changedOn, it tells all the pages made so far. Pages still to be made are left
// out, since they read the records when they are created.
void TWGenDlg::ShowChange(RecordsChange change, const TabPageWidget* changedOn) {
    if (change == RecordsChange::FeatureSet) {
        // Done before the pages are told, so they find options that match the new set of features.
        program_.options.Refresh(program_.features);
    }
    for (TabPageWidget* page : tabs_->madePages()) {
        if (page != changedOn) {
            page->ShowChange(change);
        }
    }
}

void TWGenDlg::ReadInstalledHeader() {
    ReadInstalledFeatures(program_.features, program_.arduino.paths.LibrariesFolder);
    ShowChange(RecordsChange::FeatureSet);
}

void TWGenDlg::OnSettings() {
    ProgramState& p = program_;
    // Looked up each time the dialog opens, so an IDE installed in the meantime is found. An empty
    // text stands for none.
    const std::string ideProgram =
        FindArduinoIde(p.arduino.paths.IdeFolder, services_.folders).value_or("");
    SettingsDlg dialog(p.settings, ideProgram, services_.store, services_.prompter, this);
    if (dialog.exec() != QDialog::Accepted) {
        return;
    }
    SettingsConfirmation confirmation = ProgramSettingsChange();
    // The values are read only after OK; Cancel has returned above and changes nothing.
    FollowRestartChoice(ConfirmSettings(dialog.values(), confirmation));
    // The Arduino environment may have been looked for again.
    ShowUpload();
}

SettingsConfirmation TWGenDlg::ProgramSettingsChange() {
    SettingsConfirmation confirmation{program_.settings,
                                      restartFlag_,
                                      program_.arduino,
                                      services_.store,
                                      services_.folders,
                                      services_.prompter,
                                      {}};
    // Outside the development libraries reloadFeatures stays empty, as that mode has no features
    // to read.
    if (tabs_->mode() == LibraryMode::Development) {
        confirmation.reloadFeatures = [this] { ReadInstalledHeader(); };
    }
    return confirmation;
}

// Now only asks for the close; the restart itself happens in closeEvent if restartFlag_ is set by
// then. Later leaves the window open with a reminder.
void TWGenDlg::FollowRestartChoice(RestartChoice choice) {
    switch (choice) {
        case RestartChoice::Now:
            PostClose();
            break;
        case RestartChoice::Later:
            ShowRestartDue();
            break;
        case RestartChoice::None:
            break;
    }
}

void TWGenDlg::ShowRestartDue() {
    // A second declined restart is still the one restart due: mark it once.
    if (restartAction_) {
        return;
    }
    // The caption's suffix stays for the rest of the run, and restartAction_ being set is what
    // marks it as already added.
    setWindowTitle(windowTitle() + ToQString(kRestartCaptionSuffix));
    restartAction_ = new QAction(QStringLiteral("Res&tart"), this);
    restartAction_->setObjectName(QString::number(CommandId::kRestart));
    connect(restartAction_, &QAction::triggered, this, &TWGenDlg::OnRestart);
    // The separator goes before the first entry and Restart before the separator, so the File menu
    // begins with Restart, a line, Preview. In an empty menu value(0) is null and the separator is
    // simply appended.
    QAction* separator = fileMenu_->insertSeparator(fileMenu_->actions().value(0));
    fileMenu_->insertAction(separator, restartAction_);
}

void TWGenDlg::OnExportSettings() {
    JsonSettingsExportCodec codec;
    ExportSettingsToChosenFile(services_.store, services_.files, codec, services_.prompter);
}

void TWGenDlg::OnImportSettings() {
    JsonSettingsExportCodec codec;
    ProgramState& p = program_;
    const auto rewriteHeader = [&p, this] {
        return SaveImportedFeatures(p.features, services_.store, p.arduino.paths.LibrariesFolder,
                                    services_.clock, services_.prompter, services_.files);
    };
    const auto outcome =
        ImportSettingsFromChosenFile(services_.store, codec, services_.prompter, rewriteHeader);
    // A header that could not be written does not stop the rest: the imported settings are applied
    // and shown just as after a full import. Any other outcome ends here with the window
    // unchanged.
    if (outcome != SettingsImportOutcome::Imported &&
        outcome != SettingsImportOutcome::HeaderNotWritten) {
        return;
    }
    // The installed header is read again before the pages load the imported
    // features over it.
    SettingsConfirmation confirmation = ProgramSettingsChange();
    // The answer is kept until the pages show the imported values, and only then acted on, since
    // it may lead to closing the window.
    const RestartChoice restart = ApplyImportedSettings(program_.commandLine, confirmation);
    ShowSavedValues();
    FollowRestartChoice(restart);
}

void TWGenDlg::ShowSavedValues() {
    // The credentials are read from the store at use, and the Internal Memory
    // dialog reads its values each time it opens. A page not made yet shows
    // the values when it is.
    program_.LoadSavedValues(tabs_->mode(), services_.store, services_.prompter);
    ShowChange(RecordsChange::SavedValues);
}

void TWGenDlg::OnAbout() {
    AboutDlg dialog(this);
    dialog.exec();
}

void TWGenDlg::OnCheckSetup() {
    const SetupInputs inputs = SetupInputsOf(program_, services_);
    const SetupCheckServices check = SetupCheckServicesOf(services_);
    // The check gets its own copies of the inputs and services, so it does not depend on the
    // window's records while it runs. The stop flag lets the dialog end it early.
    CheckSetupDlg dialog(
        [inputs, check](const std::atomic<bool>& stop) {
            // Captured values are const inside this function, so each run makes a copy it can pass
            // on as changeable.
            SetupCheckServices services = check;
            return CheckSetup(inputs, services, {}, &stop);
        },
        this);
    dialog.exec();
}

void TWGenDlg::OnRestart() {
    // Set before the close is posted. If the user then chooses to stay, closeEvent clears it again
    // and the Restart entry remains.
    restartFlag_ = true;
    PostClose();
}

void TWGenDlg::OnPortal() {
    CPortalDlg dialog(services_, this);
    dialog.exec();
    // Done however the dialog was closed, because its result is not looked at; the option is
    // worked out again from what the store now holds.
    RecomputePortalOption(services_.store, program_.options, program_.features);
    ShowChange(RecordsChange::ControllerOptions);
}

void TWGenDlg::OnWifiPassword() {
    WifiPasswordDlg dialog(services_, this);
    dialog.exec();
}

void TWGenDlg::OnInternalMemory() {
    // Uploading from the dialog goes through the same upload_ as the main window, but with the
    // dialog as parent, its own generate function and its current table. The last field stays
    // empty: no other sketch has to go first. Whether an upload is possible is decided once, as
    // the dialog opens.
    MemoryUpload upload{
        [this](QWidget* dialog, const std::function<GenerationResult()>& generate,
               const MemoryTable& values, const std::function<void(const QString&)>& showStatus) {
            upload_.Run(dialog, {generate, &values, true, {}},
                        {statusBar_->controllerPort(), showStatus,
                         [this](const QString& port) { statusBar_->SetControllerPort(port); }});
        },
        WhyNoUpload(program_)};
    TWInternalMemoryPage dialog(program_, services_, this, std::move(upload));
    dialog.exec();
}
