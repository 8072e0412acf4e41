// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <QAction>
#include <QPushButton>
#include <QTabWidget>

#include "window/DlgStatusBar.h"
#include "window/TWGenDlg.h"

// A control of a window or dialog, found by its id.
template <typename T>
T* Control(QWidget* window, int id) {
    return window->findChild<T*>(QString::number(id));
}

// The main window's controls and commands, found by their ids.
inline QTabWidget* Tabs(TWGenDlg& window) {
    return window.findChild<QTabWidget*>("1003");
}

inline void ShowTab(TWGenDlg& window, int tab) {
    Tabs(window)->setCurrentIndex(tab);
}

inline QPushButton* Button(TWGenDlg& window, int id) {
    return window.findChild<QPushButton*>(QString::number(id));
}

inline QAction* Command(TWGenDlg& window, int id) {
    return window.findChild<QAction*>(QString::number(id));
}

inline QString Status(TWGenDlg& window) {
    return window.findChild<DlgStatusBar*>()->message();
}

// The settings of a test: the mode, and neither saving nor launching.
inline AppSettings Quiet(LibraryMode mode = LibraryMode::Development) {
    AppSettings settings;
    settings.DevelopmentLibraries = mode;
    settings.RegistrySavePrompt = SavePolicy::Never;
    settings.LaunchArduino = LaunchPolicy::Never;
    return settings;
}
