#include "window/TWGenDlg.h"

#include <QCloseEvent>
#include <QHBoxLayout>
#include <QMenu>
#include <QMenuBar>
#include <QPushButton>
#include <QScopedValueRollback>
#include <QTimer>
#include <QVBoxLayout>

#include "adapters/JsonSettingsExportCodec.h"
#include "credentials/ui/CPortalDlg.h"
#include "credentials/ui/WifiPasswordDlg.h"
#include "features/FeatureCommands.h"
#include "features/ui/TWFeaturesPage.h"
#include "memory/ui/TWInternalMemoryPage.h"
#include "program/SettingsExchange.h"
#include "resources/CommandIds.h"
#include "resources/ControlIds.h"
#include "resources/MenuIds.h"
#include "resources/StringTable.h"
#include "shell/LibraryVersion.h"
#include "shell/SettingsChoice.h"
#include "sketch/ControllerSketchGeneration.h"
#include "sketch/PortalCommand.h"
#include "sketch/ui/TWControllerPage.h"
#include "sketch/ui/TWCustomMenuPage.h"
#include "sketch/ui/TWRelayPage.h"
#include "stdlib/ui/TWStdPage.h"
#include "widgets/PreviewDlg.h"
#include "widgets/ProgramIcon.h"
#include "widgets/QtText.h"
#include "window/AboutDlg.h"
#include "window/DlgStatusBar.h"
#include "window/SettingsDlg.h"
#include "window/TWInfoPage.h"
#include "window/TWTabSheet.h"

namespace {

const QString kCaption = QStringLiteral("Tidewarden Zivodariz");

// The window's size at the start, in dialog units: tall enough for the Main
// Relay page, the tallest, so that the window does not grow when a page made
// after the start first comes up.
constexpr int kWidthUnits = 385;
constexpr int kHeightUnits = 290;

// A size given in the dialog units of the window's font.
QSize DialogUnits(const QFontMetrics& metrics, int width, int height) {
    return {width * metrics.averageCharWidth() / 4, height * metrics.height() / 8};
}

QPushButton* NewButton(int id, const QString& text, QWidget* parent) {
    auto* button = new QPushButton(text, parent);
    button->setObjectName(QString::number(id));
    button->setAutoDefault(false);
    QSizePolicy policy = button->sizePolicy();
    policy.setRetainSizeWhenHidden(true);
    button->setSizePolicy(policy);
    return button;
}

}  // namespace

TWGenDlg::TWGenDlg(Services& services, ProgramState& program, QWidget* parent)
    : QMainWindow(parent),
      services_(services),
      program_(program),
      findController_(services.serial, services.prompter) {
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
    if (mode == LibraryMode::Development) {
        program_.StartWindowRun();
    }
    tabs_->CreatePages(mode, [this](TabPage page) { return CreatePage(page); });
    layout->addWidget(CreateButtons());
    setCentralWidget(central);
    launch_->hide();

    CreateMenus();
    ApplyView(ViewAtStart(mode));
    connect(tabs_, &TWTabSheet::pageChanged, this, &TWGenDlg::OnPageChanged);
    resize(sizeHint().expandedTo(
        DialogUnits(fontMetrics(), kWidthUnits, kHeightUnits) +
        QSize(0, menuBar()->sizeHint().height() + statusBar_->sizeHint().height())));
}

QWidget* TWGenDlg::CreateButtons() {
    auto* row = new QWidget(this);
    generate_ = NewButton(ControlId::kGenerate, QStringLiteral("&Generate"), row);
    preview_ = NewButton(ControlId::kPreview, QStringLiteral("Pre&view..."), row);
    launch_ = NewButton(ControlId::kLaunch, QStringLiteral("&Launch"), row);
    // Alt+C opens the Controller menu, so Close has no shortcut.
    QPushButton* close = NewButton(ControlId::kClose, QStringLiteral("Close"), row);
    auto* layout = new QHBoxLayout(row);
    layout->setContentsMargins(0, 0, 0, 0);
    layout->addWidget(generate_);
    layout->addWidget(preview_);
    layout->addWidget(launch_);
    layout->addStretch(1);
    layout->addWidget(close);
    connect(generate_, &QPushButton::clicked, this, &TWGenDlg::OnGenerate);
    connect(preview_, &QPushButton::clicked, this, &TWGenDlg::OnPreview);
    connect(launch_, &QPushButton::clicked, this, &TWGenDlg::OnLaunch);
    connect(close, &QPushButton::clicked, this, &TWGenDlg::PostClose);
    return row;
}

QWidget* TWGenDlg::CreatePage(TabPage page) {
    ProgramState& p = program_;
    switch (page) {
        case TabPage::Info:
            return new TWInfoPage;
        case TabPage::Controller:
            controllerPage_ = new TWControllerPage(p.options, p.features);
            connect(controllerPage_, &TWControllerPage::portalRequested, this, &TWGenDlg::OnPortal);
            return controllerPage_;
        case TabPage::Features:
            featuresPage_ = new TWFeaturesPage(p.features, p.arduino.paths, services_);
            return featuresPage_;
        case TabPage::MainRelay:
            relayPage_ = new TWRelayPage(p.relay, services_);
            return relayPage_;
        case TabPage::CustomMenu:
            customMenuPage_ = new TWCustomMenuPage(p.menu, p.features, services_.prompter);
            return customMenuPage_;
        case TabPage::Standard:
            stdPage_ = new TWStdPage(standard_, standardSession_, p.settings, p.arduino, services_);
            connect(stdPage_, &TWStdPage::statusReported, this, &TWGenDlg::ShowStatus);
            return stdPage_;
    }
    return nullptr;
}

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
    connect(AddCommand(fileMenu_, CommandId::kExit, QStringLiteral("E&xit")), &QAction::triggered,
            this, &TWGenDlg::PostClose);

    editMenu_ = bar->addMenu(QStringLiteral("&Edit"));
    connect(AddCommand(editMenu_, CommandId::kSettings, QStringLiteral("&Settings...")),
            &QAction::triggered, this, &TWGenDlg::OnSettings);

    QMenu* controller = bar->addMenu(QStringLiteral("&Controller"));
    connect(
        AddCommand(controller, CommandId::kFindController, QStringLiteral("F&ind Controller...")),
        &QAction::triggered, this, [this] {
            findController_.Run(
                this, [this](const QString& port) { statusBar_->SetControllerPort(port); });
        });
    connect(AddCommand(controller, CommandId::kPortal, QStringLiteral("P&ortal...")),
            &QAction::triggered, this, &TWGenDlg::OnPortal);
    connect(AddCommand(controller, CommandId::kWifiPassword,
                       QStringLiteral("&Password Protect WIFI...")),
            &QAction::triggered, this, &TWGenDlg::OnWifiPassword);
    if (tabs_->mode() == LibraryMode::Development) {
        // The standard libraries have no features and no internal memory table.
        controller->addSeparator();
        connect(AddCommand(controller, CommandId::kImportFeatures,
                           QStringLiteral("Import &Features from File...")),
                &QAction::triggered, this, [this] {
                    ImportFeaturesFile(program_.features, services_.prompter,
                                       [this] { ShowFeatureSet(); });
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
        connect(AddCommand(nullptr, command, text), &QAction::triggered, this,
                [this, command = command] { OnReset(command); });
    }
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

void TWGenDlg::ApplyView(const TabView& view) {
    generate_->setText(ToQString(view.generateText));
    generate_->setVisible(view.generateShown);
    preview_->setVisible(view.generateShown);
    commands_.at(CommandId::kPreview)->setEnabled(view.generateShown);
    PostResetMenu(view.resetMenu);
}

void TWGenDlg::PostResetMenu(int menuId) {
    QTimer::singleShot(0, this, [this, menuId] { InstallResetMenu(menuId); });
}

void TWGenDlg::InstallResetMenu(int menuId) {
    if (!resetAction_) {
        resetAction_ = editMenu_->addAction(ToQString(LoadString(StringId::kReset)));
        resetAction_->setObjectName(QString::number(StringId::kReset));
    }
    resetAction_->setMenu(resetMenus_.at(menuId));
}

void TWGenDlg::PostClose() {
    QTimer::singleShot(0, this, [this] { close(); });
}

void TWGenDlg::closeEvent(QCloseEvent* event) {
    if (restartFlag_) {
        restartFlag_ = false;
        RestartProgram(services_.folders, services_.launcher, services_.prompter);
    }
    event->accept();
}

void TWGenDlg::ShowStatus(const QString& text, bool showLaunch) {
    statusBar_->SetMessage(text);
    launch_->setVisible(showLaunch);
}

void TWGenDlg::OnPageChanged(TabPage oldPage, TabPage newPage) {
    if (oldPage == TabPage::Features) {
        featuresPage_->StoreToFeatureSet();
        program_.features.ClearRelayDerived();
        RefreshFromFeatures();
    }
    if (oldPage == TabPage::Controller || oldPage == TabPage::CustomMenu) {
        ShowFeatureSet();
    }
    ApplyView(ViewAfterTabChange(newPage));
    ShowStatus({}, false);
}

void TWGenDlg::OnGenerate() {
    // A second press while a Generate still asks its questions does nothing.
    if (generating_) {
        return;
    }
    const QScopedValueRollback<bool> busy(generating_, true);
    switch (tabs_->activePage()) {
        case TabPage::Controller:
            GenerateController();
            break;
        case TabPage::Features:
            SaveFeaturesHeader();
            break;
        case TabPage::Standard:
            GenerateStandard();
            break;
        case TabPage::Info:
        case TabPage::MainRelay:
        case TabPage::CustomMenu:
            break;
    }
}

void TWGenDlg::OnPreview() {
    if (generating_) {
        return;
    }
    ProgramState& p = program_;
    GenerationPreview preview;
    switch (tabs_->activePage()) {
        case TabPage::Controller: {
            const ControllerGeneration page{.features = p.features,
                                            .relay = p.relay,
                                            .options = p.options,
                                            .menu = p.menu,
                                            .lastSketch = controllerSketch_,
                                            .readMasks = {}};
            GenerationContext context{services_, p.settings, p.arduino, {}};
            preview = PreviewControllerSketch(page, context);
            break;
        }
        case TabPage::Features:
            preview = featuresPage_->Preview();
            break;
        case TabPage::Standard:
            preview = stdPage_->Preview();
            break;
        case TabPage::Info:
        case TabPage::MainRelay:
        case TabPage::CustomMenu:
            return;
    }
    // Nothing to show when the page's check refused (its message was shown).
    if (preview.files.empty()) {
        return;
    }
    PreviewDlg dialog(preview, this);
    if (dialog.exec() == QDialog::Accepted) {
        OnGenerate();
    }
}

void TWGenDlg::GenerateController() {
    ProgramState& p = program_;
    ControllerGeneration page{.features = p.features,
                              .relay = p.relay,
                              .options = p.options,
                              .menu = p.menu,
                              .lastSketch = controllerSketch_,
                              .readMasks = {}};
    GenerationContext context{services_, p.settings, p.arduino,
                              [this](const GenerationResult& result) {
                                  ShowStatus(ToQString(result.status), result.showLaunch);
                              }};
    GenerateControllerSketch(page, context);
}

void TWGenDlg::SaveFeaturesHeader() {
    featuresPage_->Save();
}

void TWGenDlg::GenerateStandard() {
    stdPage_->Generate();
}

void TWGenDlg::OnLaunch() {
    program_.arduino.LaunchStep(CurrentSketchName(), LaunchTrigger::LaunchButton,
                                program_.settings.LaunchArduino, services_.launcher,
                                services_.prompter);
}

std::string TWGenDlg::CurrentSketchName() const {
    switch (tabs_->activePage()) {
        case TabPage::Controller:
            return controllerSketch_.baseName;
        case TabPage::Standard:
            return standardSession_.lastSketch.baseName;
        case TabPage::Info:
        case TabPage::Features:
        case TabPage::MainRelay:
        case TabPage::CustomMenu:
            break;
    }
    return {};
}

void TWGenDlg::OnReset(int command) {
    switch (tabs_->activePage()) {
        case TabPage::Controller:
            ResetControllerPage(command);
            break;
        case TabPage::Features:
            if (command == CommandId::kResetAll) {
                featuresPage_->ResetToDefaults();
            } else if (command == CommandId::kResetSaved) {
                featuresPage_->LoadSavedValues();
            }
            break;
        case TabPage::MainRelay:
            ResetRelayPage(command);
            break;
        case TabPage::Standard:
            if (command == CommandId::kResetAll) {
                stdPage_->ResetToDefaults();
            } else if (command == CommandId::kResetSaved) {
                stdPage_->LoadSavedValues();
            }
            break;
        case TabPage::Info:
        case TabPage::CustomMenu:
            break;
    }
}

void TWGenDlg::ResetControllerPage(int command) {
    switch (command) {
        case CommandId::kResetAll:
            controllerPage_->ResetAll();
            break;
        case CommandId::kResetSaved:
            // Nothing of the page is stored: its values are shown again.
            controllerPage_->Redraw();
            break;
        case CommandId::kResetTemperature:
            controllerPage_->ResetTemperature();
            break;
        case CommandId::kResetPortal:
            controllerPage_->ResetPortal();
            break;
        default:
            break;
    }
}

void TWGenDlg::ResetRelayPage(int command) {
    switch (command) {
        case CommandId::kResetAll:
            relayPage_->ResetAll();
            break;
        case CommandId::kResetSaved:
            relayPage_->ReloadSaved();
            break;
        case CommandId::kResetPorts:
            relayPage_->ResetPorts();
            break;
        case CommandId::kResetFeedingMode:
            relayPage_->ResetModeMask(RelayMode::Feeding);
            break;
        case CommandId::kResetWaterChangeMode:
            relayPage_->ResetModeMask(RelayMode::WaterChange);
            break;
        case CommandId::kResetOverheat:
            relayPage_->ResetModeMask(RelayMode::Overheat);
            break;
        case CommandId::kResetLightsOn:
            relayPage_->ResetModeMask(RelayMode::LightsOn);
            break;
        default:
            break;
    }
}

void TWGenDlg::ShowFeatureSet() {
    if (featuresPage_) {
        featuresPage_->Redraw();
    }
}

void TWGenDlg::RefreshFromFeatures() {
    program_.options.Refresh(program_.features);
    if (controllerPage_) {
        controllerPage_->Redraw();
    }
    if (customMenuPage_) {
        customMenuPage_->Redraw();
    }
}

void TWGenDlg::ReadInstalledHeader() {
    ReadInstalledFeatures(program_.features, program_.arduino.paths.LibrariesFolder);
    ShowFeatureSet();
    // The other pages that mirror features show the header's state too.
    RefreshFromFeatures();
}

void TWGenDlg::OnSettings() {
    ProgramState& p = program_;
    const std::string ideProgram =
        FindArduinoIde(p.arduino.paths.IdeFolder, services_.folders).value_or("");
    SettingsDlg dialog(p.settings, ideProgram, services_.store, services_.prompter, this);
    if (dialog.exec() != QDialog::Accepted) {
        return;
    }
    SettingsConfirmation confirmation = ProgramSettingsChange();
    FollowRestartChoice(ConfirmSettings(dialog.values(), confirmation));
}

SettingsConfirmation TWGenDlg::ProgramSettingsChange() {
    SettingsConfirmation confirmation{program_.settings,
                                      restartFlag_,
                                      program_.arduino,
                                      services_.store,
                                      services_.folders,
                                      services_.prompter,
                                      {}};
    if (tabs_->mode() == LibraryMode::Development) {
        confirmation.reloadFeatures = [this] { ReadInstalledHeader(); };
    }
    return confirmation;
}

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
    setWindowTitle(windowTitle() + ToQString(kRestartCaptionSuffix));
    restartAction_ = new QAction(QStringLiteral("Res&tart"), this);
    restartAction_->setObjectName(QString::number(CommandId::kRestart));
    connect(restartAction_, &QAction::triggered, this, &TWGenDlg::OnRestart);
    QAction* separator = fileMenu_->insertSeparator(fileMenu_->actions().value(0));
    fileMenu_->insertAction(separator, restartAction_);
}

void TWGenDlg::OnExportSettings() {
    JsonSettingsExportCodec codec;
    ExportSettingsToChosenFile(services_.store, services_.files, codec, services_.prompter);
}

void TWGenDlg::OnImportSettings() {
    JsonSettingsExportCodec codec;
    if (ImportSettingsFromChosenFile(services_.store, codec, services_.prompter) !=
        SettingsImportOutcome::Imported) {
        return;
    }
    // The installed header is read again before the pages load the imported
    // features over it.
    SettingsConfirmation confirmation = ProgramSettingsChange();
    const RestartChoice restart = ApplyImportedSettings(program_.commandLine, confirmation);
    ShowSavedValues();
    FollowRestartChoice(restart);
}

void TWGenDlg::ShowSavedValues() {
    // The credentials are read from the store at use, and the Internal Memory
    // dialog reads its values each time it opens. A page not made yet shows
    // the values when it is.
    if (tabs_->mode() == LibraryMode::Standard) {
        stdPage_->LoadSavedValues();
        return;
    }
    program_.features.LoadFromSettings(services_.store);
    ShowFeatureSet();
    RefreshFromFeatures();
    if (relayPage_) {
        relayPage_->ReloadSaved();
    } else {
        program_.relay.Load(services_.store);
    }
}

void TWGenDlg::OnAbout() {
    AboutDlg dialog(this);
    dialog.exec();
}

void TWGenDlg::OnRestart() {
    restartFlag_ = true;
    PostClose();
}

void TWGenDlg::OnPortal() {
    CPortalDlg dialog(services_, this);
    dialog.exec();
    RecomputePortalOption(services_.store, program_.options, program_.features);
    if (controllerPage_) {
        controllerPage_->Refresh();
    }
}

void TWGenDlg::OnWifiPassword() {
    WifiPasswordDlg dialog(services_, this);
    dialog.exec();
}

void TWGenDlg::OnInternalMemory() {
    ProgramState& p = program_;
    TWInternalMemoryPage dialog(p.settings, p.arduino, p.options, p.features, services_, this);
    dialog.exec();
}
