// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <QMainWindow>
#include <map>
#include <optional>
#include <string>

#include "program/ProgramState.h"
#include "program/UnsavedChanges.h"
#include "serial/ui/FindControllerCommand.h"
#include "shell/Services.h"
#include "shell/TabPages.h"
#include "upload/ui/UploadCommand.h"

class DlgStatusBar;
class QAction;
class QMenu;
class QPushButton;
class TabPageWidget;
class TWTabSheet;
enum class RecordsChange;
enum class RestartChoice;
struct SettingsConfirmation;

// The program's main window: the tab sheet with the pages of the mode, the
// Generate, Launch and Close buttons, the status bar and the main menu. It
// routes each command to the page on display or the core operation that does
// the work, and knows no page but through TabPageWidget.
class TWGenDlg : public QMainWindow {
    Q_OBJECT

public:
    // Builds the window on the program's records as the start-up made them:
    // icon, status bar, the Launch button hidden, the pages of the mode.
    TWGenDlg(Services& services, ProgramState& program, QWidget* parent = nullptr);

    ProgramState& program() { return program_; }
    bool restartFlag() const { return restartFlag_; }

protected:
    // Every way of closing ends here: the close rule first (a save, or the
    // window kept), then the restart when one is due.
    void closeEvent(QCloseEvent* event) override;

private:
    void CreateMenus();
    QMenu* CreateResetMenu(int menuId, const std::vector<int>& commands);
    QWidget* CreateButtons();
    TabPageWidget* CreatePage(TabPage page);
    TabPageWidget* ActivePage() const;
    void ApplyView(const TabView& view);
    void PostResetMenu(int menuId);
    void InstallResetMenu(int menuId);
    void PostClose();
    // The size, position and tab the window had when it last closed, where
    // they still make sense; kept again as it closes, unless nothing is to
    // be saved.
    void RestorePlacement();
    void KeepPlacement();
    // What every page holds, as the close rule reads it.
    PageValues CurrentPageValues() const;

    // Command 32784: the status text and the Launch button; empty hides Launch.
    // The file is the sketch written, whose folder a click on the text opens.
    void ShowStatus(const QString& text, bool showLaunch, const QString& file = {});

    void OnPageChanged(TabPage oldPage, TabPage newPage);
    void OnGenerate();
    // Pre&view...: the Generate of the page on display, shown before it writes.
    void OnPreview();
    void OnLaunch();
    void OnSettings();
    // What the Settings dialog's OK and an import change: the window's
    // settings and restart flag, the Arduino environment and, in the
    // development mode, the Features page read from the installed header.
    SettingsConfirmation ProgramSettingsChange();
    // Closes to restart now, or marks the restart still due.
    void FollowRestartChoice(RestartChoice choice);
    // The caption suffix and the File menu's "Res&tart" after a declined restart.
    void ShowRestartDue();
    void OnExportSettings();
    // I&mport Settings...: asked first; then the program settings take effect
    // as after the Settings dialog and every page shows the imported values.
    void OnImportSettings();
    // Each page shows the values saved in the store, as its "Saved Values" does.
    void ShowSavedValues();
    void OnAbout();
    // Help > Check Setup...: the setup report for the sketch of this moment.
    void OnCheckSetup();
    void OnRestart();
    void OnPortal();
    void OnWifiPassword();
    void OnInternalMemory();
    // Upload and Controller > Upload to Controller...: the page's Generate,
    // then the sketch written uploaded.
    void OnUpload();
    // Upload beside Generate on the pages whose Generate writes a sketch,
    // disabled with the reason when nothing here can compile.
    void ShowUpload();

    // Every page made but the one the change was made on shows the change; a
    // change of the whole feature set is followed by the controller options.
    void ShowChange(RecordsChange change, const TabPageWidget* changedOn = nullptr);
    // The installed header, or the defaults when it cannot be read.
    void ReadInstalledHeader();
    QAction* AddCommand(QMenu* menu, int command, const QString& text);

    Services& services_;
    ProgramState& program_;
    // Find Controller, whose port test may outlive a cancelled run.
    FindControllerCommand findController_;
    UploadCommand upload_;
    bool restartFlag_ = false;
    bool generating_ = false;
    // What the pages held when the window opened, for the close rule.
    std::optional<UnsavedChanges> unsaved_;

    DlgStatusBar* statusBar_ = nullptr;
    TWTabSheet* tabs_ = nullptr;
    QPushButton* generate_ = nullptr;
    QPushButton* preview_ = nullptr;
    QPushButton* uploadButton_ = nullptr;
    QPushButton* launch_ = nullptr;
    QMenu* fileMenu_ = nullptr;
    QMenu* editMenu_ = nullptr;
    QAction* resetAction_ = nullptr;
    QAction* restartAction_ = nullptr;
    std::map<int, QAction*> commands_;
    std::map<int, QMenu*> resetMenus_;
};
