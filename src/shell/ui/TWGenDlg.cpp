/*
 * Builds the main window and turns its buttons, menus and tab changes into calls on the records it
 * keeps in records_. The active tab decides what Generate, Launch and a Reset command act on. The
 * constructor fills the settings and Arduino paths first, then makes the tabs, the menus and the
 * first view, which build on one another. Later tab changes go through ApplyView, which sets the
 * Generate button at once and swaps the Reset submenu from a zero timer. Closing is posted the
 * same way, and closeEvent starts the program again when the restart flag is set.
 */
#include "shell/ui/TWGenDlg.h"

#include <QCloseEvent>
#include <QHBoxLayout>
#include <QMenu>
#include <QMenuBar>
#include <QPushButton>
#include <QScopedValueRollback>
#include <QTimer>
#include <QVBoxLayout>

#include "features/FeatureCommands.h"
#include "resources/CommandIds.h"
#include "resources/ControlIds.h"
#include "resources/MenuIds.h"
#include "resources/StringTable.h"
#include "shell/LibraryVersion.h"
#include "shell/SettingsChoice.h"
#include "shell/ui/AboutDlg.h"
#include "shell/ui/DlgStatusBar.h"
#include "shell/ui/ProgramIcon.h"
#include "shell/ui/QtText.h"
#include "shell/ui/SettingsDlg.h"
#include "shell/ui/TWInfoPage.h"
#include "shell/ui/TWTabSheet.h"
#include "sketch/ControllerSketchGeneration.h"
#include "stdlib/StdPageFields.h"
#include "stdlib/StdSketch.h"

namespace {

const QString kCaption = QStringLiteral("Tidewarden Zivodariz");

// A size given in the dialog units of the window's font.
QSize DialogUnits(const QFontMetrics& metrics, int width, int height) {
    // Horizontal units are quarters of the average character width, vertical ones eighths of the
    // font height. Multiplying first keeps the fraction: 385 units at 7 pixels give 2695 / 4 =
    // 673, while 7 / 4 first would give 385.
    return {width * metrics.averageCharWidth() / 4, height * metrics.height() / 8};
}

QPushButton* NewButton(int id, const QString& text, QWidget* parent) {
    auto* button = new QPushButton(text, parent);
    button->setObjectName(QString::number(id));
    button->setAutoDefault(false);
    QSizePolicy policy = button->sizePolicy();
    // A hidden button keeps its place in the row, so the others do not move when Launch or
    // Generate comes and goes.
    policy.setRetainSizeWhenHidden(true);
    button->setSizePolicy(policy);
    return button;
}

}  // namespace

TWGenDlg::TWGenDlg(Services& services, const AppSettings& settings, QWidget* parent)
    : QMainWindow(parent), services_(services) {
    setWindowTitle(kCaption);
    setWindowIcon(ProgramIcon());
    statusBar_ = new DlgStatusBar(this);
    setStatusBar(statusBar_);

    records_.settings = settings;
    ReportSetAsideStore(services_.store, services_.prompter);
    // This must precede ReadInstalledHeader below, which looks in the libraries folder of
    // records_.arduino.
    records_.arduino.Initialise(records_.settings, services_.folders, services_.prompter);

    auto* central = new QWidget(this);
    tabs_ = new TWTabSheet(central);
    auto* layout = new QVBoxLayout(central);
    layout->addWidget(tabs_, 1);
    layout->addWidget(CreateButtons());
    setCentralWidget(central);
    // Launch stays hidden until ShowStatus is told to show it, after a Generate.
    launch_->hide();

    const bool development = records_.settings.DevelopmentLibraries == 1;
    tabs_->CreatePages(development, [this](TabPage page) { return CreatePage(page); });
    CreateMenus();
    ApplyView(ViewAtStart(development));
    // Connected only after the pages and the first view are set up, so OnPageChanged handles later
    // changes and not those of the setup.
    connect(tabs_, &TWTabSheet::pageChanged, this, &TWGenDlg::OnPageChanged);
    if (development) {
        ReadInstalledHeader();
    }
    // The size in dialog units covers the content alone, so the heights of the menu bar and status
    // bar are added. expandedTo takes the larger value in each direction, so a layout that needs
    // more room gets it.
    resize(sizeHint().expandedTo(
        DialogUnits(fontMetrics(), 385, 243) +
        QSize(0, menuBar()->sizeHint().height() + statusBar_->sizeHint().height())));
}

QWidget* TWGenDlg::CreateButtons() {
    auto* row = new QWidget(this);
    generate_ = NewButton(ControlId::kGenerate, QStringLiteral("&Generate"), row);
    launch_ = NewButton(ControlId::kLaunch, QStringLiteral("&Launch"), row);
    // Alt+C opens the Controller menu, so Close has no shortcut.
    QPushButton* close = NewButton(ControlId::kClose, QStringLiteral("Close"), row);
    auto* layout = new QHBoxLayout(row);
    layout->setContentsMargins(0, 0, 0, 0);
    layout->addWidget(generate_);
    layout->addWidget(launch_);
    layout->addStretch(1);
    layout->addWidget(close);
    connect(generate_, &QPushButton::clicked, this, &TWGenDlg::OnGenerate);
    connect(launch_, &QPushButton::clicked, this, &TWGenDlg::OnLaunch);
    connect(close, &QPushButton::clicked, this, &TWGenDlg::PostClose);
    return row;
}

// Called back by CreatePages for a page's widget. Making the relay page also loads records_.relay,
// so that record holds its saved values only once this has run for MainRelay.
QWidget* TWGenDlg::CreatePage(TabPage page) {
    switch (page) {
        case TabPage::Info:
            return new TWInfoPage;
        case TabPage::MainRelay:
            // The page starts with the saved devices and delays and the default masks.
            records_.relay.Load(services_.store);
            records_.relay.ResetMasks();
            break;
        case TabPage::Controller:
        case TabPage::Features:
        case TabPage::CustomMenu:
        case TabPage::Standard:
            break;
    }
    return new QWidget;
}

// Files the action in commands_ under its id, where CreateResetMenu finds it. The window is its
// parent, so one action can stand in several menus; with a null menu it is only filed. A second
// action with the same id would replace the first in the map.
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
    // Keeps the bar inside the window even on desktops with a global menu bar; the constructor
    // counts its height in the window's size.
    bar->setNativeMenuBar(false);
    bar->setObjectName(QString::number(MenuId::kMainMenu));

    fileMenu_ = bar->addMenu(QStringLiteral("&File"));
    connect(AddCommand(fileMenu_, CommandId::kExit, QStringLiteral("E&xit")), &QAction::triggered,
            this, &TWGenDlg::PostClose);

    editMenu_ = bar->addMenu(QStringLiteral("&Edit"));
    connect(AddCommand(editMenu_, CommandId::kSettings, QStringLiteral("&Settings...")),
            &QAction::triggered, this, &TWGenDlg::OnSettings);

    QMenu* controller = bar->addMenu(QStringLiteral("&Controller"));
    AddCommand(controller, CommandId::kFindController, QStringLiteral("F&ind Controller..."));
    AddCommand(controller, CommandId::kPortal, QStringLiteral("P&ortal..."));
    AddCommand(controller, CommandId::kWifiPassword, QStringLiteral("&Password Protect WIFI..."));
    if (tabs_->development()) {
        // The standard libraries have no features and no internal memory table.
        controller->addSeparator();
        connect(AddCommand(controller, CommandId::kImportFeatures,
                           QStringLiteral("Import &Features from File...")),
                &QAction::triggered, this, [this] {
                    ImportFeaturesFile(records_.features, services_.prompter,
                                       [this] { ShowFeatureSet(); });
                });
        connect(AddCommand(controller, CommandId::kShowUnknownFeatures,
                           QStringLiteral("Show &Unknown Features...")),
                &QAction::triggered, this,
                [this] { ShowUnknownFeatures(records_.features, services_.prompter); });
        connect(AddCommand(controller, CommandId::kShowLibraryVersion,
                           QStringLiteral("Show &Library Version...")),
                &QAction::triggered, this, [this] {
                    ShowLibraryVersion(records_.arduino.paths.LibrariesFolder, services_.prompter);
                });
        AddCommand(controller, CommandId::kInternalMemory, QStringLiteral("Internal &Memory..."));
    }

    QMenu* help = bar->addMenu(QStringLiteral("&Help"));
    connect(AddCommand(help, CommandId::kAbout, QStringLiteral("&About...")), &QAction::triggered,
            this, &TWGenDlg::OnAbout);

    // Each reset action is made once, in no menu yet, and then shared: "All / Defaults" stands in
    // all three Reset menus as the same action, and OnReset tells by the active tab what it
    // resets.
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
    // CreateResetMenu takes 0 as a separator, so no command in these lists may have the id 0.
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

// The commands must already be in commands_, since at() throws for an unknown id. The menu is
// filed under menuId for InstallResetMenu to pick from.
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
    // The view's menu id must be one that CreateMenus has built by the time the timer runs, or
    // at() in InstallResetMenu throws.
    PostResetMenu(view.resetMenu);
}

void TWGenDlg::PostResetMenu(int menuId) {
    // Runs when control is back in the event loop, so the submenu is not exchanged in the middle
    // of the current handler. Posted twice, the calls run in order and the later menu stays. With
    // this as context, nothing runs once the window is gone.
    QTimer::singleShot(0, this, [this, menuId] { InstallResetMenu(menuId); });
}

void TWGenDlg::InstallResetMenu(int menuId) {
    // The Reset entry is added on the first run, when CreateMenus has already put Settings into
    // the Edit menu, so it comes below. Later runs only exchange its submenu; the menus stay
    // children of the window and can be used again.
    if (!resetAction_) {
        resetAction_ = editMenu_->addAction(ToQString(LoadString(StringId::kReset)));
        resetAction_->setObjectName(QString::number(StringId::kReset));
    }
    resetAction_->setMenu(resetMenus_.at(menuId));
}

void TWGenDlg::PostClose() {
    // Lets the click or menu handler that asked for the close return before closeEvent runs.
    QTimer::singleShot(0, this, [this] { close(); });
}

void TWGenDlg::closeEvent(QCloseEvent* event) {
    if (restartFlag_) {
        // Cleared before the restart, so that another close event does not start the program a
        // second time.
        restartFlag_ = false;
        RestartProgram(services_.folders, services_.launcher, services_.prompter);
    }
    event->accept();
}

// Message and Launch button change together: a caller that passes false hides Launch even if an
// earlier result had shown it.
void TWGenDlg::ShowStatus(const QString& text, bool showLaunch) {
    statusBar_->SetMessage(text);
    launch_->setVisible(showLaunch);
}

void TWGenDlg::OnPageChanged(TabPage oldPage, TabPage newPage) {
    if (oldPage == TabPage::Features) {
        // The relay-derived features are cleared first, because RefreshFromFeatures passes the
        // feature set on to the controller options, which would otherwise be refreshed with them
        // still in it.
        records_.features.ClearRelayDerived();
        RefreshFromFeatures();
    }
    if (oldPage == TabPage::Controller || oldPage == TabPage::CustomMenu) {
        ShowFeatureSet();
    }
    ApplyView(ViewAfterTabChange(newPage));
    // The message and the Launch button belong to the last result on the page just left, so
    // neither is carried over to the new page.
    ShowStatus({}, false);
}

void TWGenDlg::OnGenerate() {
    // A second press while a Generate still asks its questions does nothing.
    if (generating_) {
        return;
    }
    // Puts generating_ back to false on every way out, an exception included; without that, one
    // failed Generate would block all later ones.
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

void TWGenDlg::GenerateController() {
    ProgramRecords& r = records_;
    ControllerGeneration generation{services_,
                                    r.settings,
                                    r.arduino,
                                    r.features,
                                    r.relay,
                                    r.options,
                                    r.menu,
                                    r.controllerSketch,
                                    {},
                                    [this](std::string_view text, bool showLaunch) {
                                        // Lets the generation set the status line and the Launch
                                        // button without knowing the window.
                                        ShowStatus(ToQString(text), showLaunch);
                                    }};
    GenerateControllerSketch(generation);
}

void TWGenDlg::SaveFeaturesHeader() {
    SaveFeatures(records_.features, records_.arduino.paths.LibrariesFolder, services_.clock,
                 services_.prompter);
}

void TWGenDlg::GenerateStandard() {
    ProgramRecords& r = records_;
    // The page fields and the disabled state are taken from the same record that is also passed
    // whole. When the call returns false the status line and the Launch button stay as they were.
    if (GenerateStdSketch(PageFieldsOf(r.standard), r.standard.disabled, r.standard,
                          r.standardSession, r.settings, r.arduino, services_)) {
        ShowStatus(ToQString(r.standardSession.status), r.standardSession.launchVisible);
    }
}

void TWGenDlg::OnLaunch() {
    records_.arduino.LaunchStep(CurrentSketchName(), true, records_.settings.LaunchArduino,
                                services_.launcher, services_.prompter);
}

// Gives the sketch of the active tab, so after a controller and a standard sketch, Launch takes
// the one whose page is on display. The other tabs make no sketch and give an empty name.
std::string TWGenDlg::CurrentSketchName() const {
    switch (tabs_->activePage()) {
        case TabPage::Controller:
            return records_.controllerSketch.baseName;
        case TabPage::Standard:
            return records_.standardSession.lastSketch.baseName;
        case TabPage::Info:
        case TabPage::Features:
        case TabPage::MainRelay:
        case TabPage::CustomMenu:
            break;
    }
    return {};
}

// The actions are shared between pages, so the tab is tested first and the command second; a
// command that has no branch for the active tab changes nothing.
void TWGenDlg::OnReset(int command) {
    switch (tabs_->activePage()) {
        case TabPage::Controller:
            if (command == CommandId::kResetAll) {
                records_.options.ResetAll();
            } else if (command == CommandId::kResetTemperature) {
                records_.options.ResetTemperature();
            } else if (command == CommandId::kResetPortal) {
                records_.options.ResetPortal();
            }
            break;
        case TabPage::Features:
            if (command == CommandId::kResetAll) {
                records_.features.ResetToDefaults();
                ShowFeatureSet();
            } else if (command == CommandId::kResetSaved) {
                // Reads the feature set from the settings store, where "All / Defaults" above uses
                // the built-in defaults and reads no store.
                records_.features.LoadFromSettings(services_.store);
                ShowFeatureSet();
            }
            break;
        case TabPage::Info:
        case TabPage::MainRelay:
        case TabPage::CustomMenu:
        case TabPage::Standard:
            break;
    }
}

void TWGenDlg::ShowFeatureSet() {}

void TWGenDlg::RefreshFromFeatures() {
    records_.options.Refresh(records_.features);
}

// Used at the start and again through reloadFeatures after the settings change. The features must
// be read before the refresh, or the controller options would follow the old set.
void TWGenDlg::ReadInstalledHeader() {
    ReadInstalledFeatures(records_.features, records_.arduino.paths.LibrariesFolder);
    ShowFeatureSet();
    // The other pages that mirror features show the header's state too.
    RefreshFromFeatures();
}

void TWGenDlg::OnSettings() {
    ProgramRecords& r = records_;
    // Looked up each time the dialog opens, so an IDE installed or removed while the program runs
    // is noticed.
    const bool ideFound = FindArduinoIde(r.arduino.paths.IdeFolder, services_.folders).has_value();
    SettingsDlg dialog(r.settings, ideFound, services_.store, services_.prompter, this);
    if (dialog.exec() != QDialog::Accepted) {
        return;
    }
    SettingsConfirmation confirmation{
        r.settings,        restartFlag_,       r.arduino, services_.store,
        services_.folders, services_.prompter, {}};
    if (tabs_->development()) {
        // Set only with the development libraries, as in the constructor; otherwise the callback
        // stays empty.
        confirmation.reloadFeatures = [this] { ReadInstalledHeader(); };
    }
    switch (ConfirmSettings(dialog.values(), confirmation)) {
        case RestartChoice::Now:
            PostClose();
            break;
        case RestartChoice::Later: {
            // The program runs on with the choice pending: the caption gets a suffix and the File
            // menu a Restart entry, which leads to OnRestart.
            setWindowTitle(windowTitle() + ToQString(kRestartCaptionSuffix));
            auto* restart = new QAction(QStringLiteral("Res&tart"), this);
            restart->setObjectName(QString::number(CommandId::kRestart));
            connect(restart, &QAction::triggered, this, &TWGenDlg::OnRestart);
            // The separator goes before the first entry, then Restart before the separator, giving
            // Restart, separator, Exit. For an empty menu value(0) would be null and the separator
            // would be appended.
            QAction* separator = fileMenu_->insertSeparator(fileMenu_->actions().value(0));
            fileMenu_->insertAction(separator, restart);
            break;
        }
        case RestartChoice::None:
            break;
    }
}

void TWGenDlg::OnAbout() {
    AboutDlg dialog(this);
    dialog.exec();
}

void TWGenDlg::OnRestart() {
    // The flag must be set before the window closes, because closeEvent is what reads it and
    // restarts the program.
    restartFlag_ = true;
    PostClose();
}
