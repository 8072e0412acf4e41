// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <QDialog>
#include <string_view>

#include "shell/AppSettings.h"

class QComboBox;
class Prompter;
class SettingsStore;

// Edit > Settings...: the program-wide settings (the board an upload is for among them), whether
// the IDE was found, where the settings are kept, and Clear Settings. The main window takes the
// values after OK.
class SettingsDlg : public QDialog {
    Q_OBJECT

public:
    // ideProgram: the IDE program found, empty when none was.
    SettingsDlg(const AppSettings& current, std::string_view ideProgram, SettingsStore& store,
                Prompter& prompter, QWidget* parent = nullptr);

    // The values as the lists show them (a disabled list's too); the
    // settings the dialog has no list for as they were given.
    AppSettings values() const;

private:
    void OnModeChanged(int index);
    void OnClearSettings();

    AppSettings current_;
    SettingsStore& store_;
    Prompter& prompter_;
    QComboBox* launchPolicy_;
    QComboBox* mode_;
    QComboBox* libraryVersion_;
    QComboBox* savePolicy_;
    QComboBox* board_;
};
