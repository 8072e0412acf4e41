// SPDX-License-Identifier: GPL-3.0-or-later
#include "window/SettingsDlg.h"

#include <QComboBox>
#include <QGridLayout>
#include <QHBoxLayout>
#include <QLabel>
#include <QPushButton>
#include <QVBoxLayout>

#include "resources/ControlIds.h"
#include "shell/SettingsChoice.h"
#include "shell/SettingsStore.h"
#include "widgets/FixedSizeDialog.h"
#include "widgets/ProgramIcon.h"
#include "widgets/QtText.h"

namespace {

// Builds the dialog that edits the program-wide settings and turns its lists back into an
// AppSettings. A list's index is the numeric value of the enum it edits: the constructor casts the
// enum to an index and values() casts the index back, so the order of the items must follow the
// order of the enum. OK and Cancel only close the dialog, and the caller fetches values()
// afterwards. Clear Settings works on the store as soon as it is pressed, without waiting for OK.
QComboBox* NewList(int id, const QStringList& items, int selected, QWidget* parent) {
    auto* list = new QComboBox(parent);
    list->setObjectName(QString::number(id));
    list->addItems(items);
    list->setCurrentIndex(selected);
    return list;
}

QPushButton* NewButton(int id, const QString& text, QWidget* parent) {
    auto* button = new QPushButton(text, parent);
    button->setObjectName(QString::number(id));
    // With auto-default on, a button would take over the default role when it gets the focus.
    // Turning it off leaves OK as the button that Enter presses.
    button->setAutoDefault(false);
    return button;
}

}  // namespace

// The store and the prompter are kept as references for OnClearSettings, so both must outlive the
// dialog. ideProgram is only read here, to fill two labels.
SettingsDlg::SettingsDlg(const AppSettings& current, std::string_view ideProgram,
                         SettingsStore& store, Prompter& prompter, QWidget* parent)
    : QDialog(parent), current_(current), store_(store), prompter_(prompter) {
    setWindowTitle(QStringLiteral("Settings"));
    setWindowIcon(ProgramIcon());
    // Shared by the launch and the save list, so LaunchPolicy and SavePolicy must both number
    // their values in this order: index 0 is always, 1 is prompt and 2 is never.
    const QStringList policies{QStringLiteral("Always after generate"),
                               QStringLiteral("Prompt after generate"), QStringLiteral("Never")};
    launchPolicy_ = NewList(ControlId::kLaunchPolicyList, policies,
                            static_cast<int>(current.LaunchArduino), this);
    mode_ = NewList(ControlId::kModeList,
                    {QStringLiteral("Standard Libraries (Deprecated)"),
                     QStringLiteral("Development Libraries")},
                    static_cast<int>(current.DevelopmentLibraries), this);
    libraryVersion_ = NewList(ControlId::kLibraryVersionList,
                              {QStringLiteral("Autodetect"), QStringLiteral("Force Version 0.8.x"),
                               QStringLiteral("Force Version 0.9.x or later")},
                              static_cast<int>(current.DevLibraryVersion), this);
    savePolicy_ = NewList(ControlId::kSavePolicyList, policies,
                          static_cast<int>(current.RegistrySavePrompt), this);
    QStringList boards;
    // The labels are added in table order, so the position of a label in kBoardChoiceLabels must
    // equal the value of its BoardChoice.
    for (std::string_view label : kBoardChoiceLabels) {
        boards << ToQString(label);
    }
    board_ = NewList(ControlId::kBoardList, boards, static_cast<int>(current.UploadBoard), this);
    board_->setToolTip(
        QStringLiteral("The board an upload compiles for; Detect asks the bootloader."));
    // Set by hand for the first display: the mode list got its index before its change signal was
    // connected, so OnModeChanged has not run.
    libraryVersion_->setEnabled(LibraryVersionChoosable(current.DevelopmentLibraries));

    auto* found = new QLabel(ToQString(ideProgram.empty() ? kIdeMissingText : kIdeFoundText), this);
    found->setObjectName(QString::number(ControlId::kIdeFound));
    auto* program = new QLabel(ToQString(IdeProgramText(ideProgram)), this);
    program->setObjectName(QString::number(ControlId::kIdeProgram));
    // A path is shown letter by letter; with the label's automatic format, one that looks like
    // markup would be rendered as rich text.
    program->setTextFormat(Qt::PlainText);
    program->setTextInteractionFlags(Qt::TextSelectableByMouse);
    auto* location = new QLabel(ToQString(store.Location()), this);
    location->setObjectName(QString::number(ControlId::kStoreLocation));
    location->setTextFormat(Qt::PlainText);
    location->setTextInteractionFlags(Qt::TextSelectableByMouse);

    auto* grid = new QGridLayout;
    const auto addRow = [&](int row, const QString& text, QWidget* field) {
        auto* label = new QLabel(text, this);
        // The buddy gives a mnemonic its target: Alt+B, from "&Board:", moves the focus to the
        // board list.
        label->setBuddy(field);
        grid->addWidget(label, row, 0);
        grid->addWidget(field, row, 1);
    };
    addRow(0, QStringLiteral("Launch Arduino:"), launchPolicy_);
    grid->addWidget(found, 0, 2);
    grid->addWidget(new QLabel(QStringLiteral("Arduino IDE:"), this), 1, 0);
    // Spans columns 1 and 2, since a program path is usually longer than a list is wide.
    grid->addWidget(program, 1, 1, 1, 2);
    addRow(2, QStringLiteral("Application Mode:"), mode_);
    addRow(3, QStringLiteral("Dev Library Version:"), libraryVersion_);
    addRow(4, QStringLiteral("Save Settings:"), savePolicy_);
    addRow(5, QStringLiteral("&Board:"), board_);
    auto* locationLabel = new QLabel(QStringLiteral("Settings File:"), this);
    grid->addWidget(locationLabel, 6, 0);
    grid->addWidget(location, 6, 1, 1, 2);
    grid->setColumnStretch(1, 1);

    QPushButton* clear =
        NewButton(ControlId::kClearSettings, QStringLiteral("Clear Settings"), this);
    QPushButton* ok = NewButton(ControlId::kOk, QStringLiteral("OK"), this);
    QPushButton* cancel = NewButton(ControlId::kCancel, QStringLiteral("Cancel"), this);
    ok->setDefault(true);
    auto* buttons = new QHBoxLayout;
    buttons->addWidget(clear);
    buttons->addStretch(1);
    buttons->addWidget(ok);
    buttons->addWidget(cancel);

    auto* layout = new QVBoxLayout(this);
    layout->addLayout(grid);
    layout->addSpacing(fontMetrics().height() / 2);
    layout->addLayout(buttons);
    KeepFixedSize(*this);

    connect(mode_, &QComboBox::currentIndexChanged, this, &SettingsDlg::OnModeChanged);
    connect(clear, &QPushButton::clicked, this, &SettingsDlg::OnClearSettings);
    connect(ok, &QPushButton::clicked, this, &QDialog::accept);
    connect(cancel, &QPushButton::clicked, this, &QDialog::reject);
}

// Starts from the settings the dialog was given and overwrites the five that have a list. A save
// list at index 2 ("Never") becomes the SavePolicy whose value is 2.
AppSettings SettingsDlg::values() const {
    AppSettings settings = current_;
    settings.RegistrySavePrompt = static_cast<SavePolicy>(savePolicy_->currentIndex());
    settings.LaunchArduino = static_cast<LaunchPolicy>(launchPolicy_->currentIndex());
    settings.DevelopmentLibraries = static_cast<LibraryMode>(mode_->currentIndex());
    settings.DevLibraryVersion = static_cast<LibraryChoice>(libraryVersion_->currentIndex());
    settings.UploadBoard = static_cast<BoardChoice>(board_->currentIndex());
    return settings;
}

void SettingsDlg::OnModeChanged(int index) {
    libraryVersion_->setEnabled(LibraryVersionChoosable(static_cast<LibraryMode>(index)));
}

// The lists and current_ are not touched, so OK pressed after this still hands the caller what the
// lists show.
void SettingsDlg::OnClearSettings() {
    ClearSettings(store_, prompter_);
}
