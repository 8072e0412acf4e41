// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <string>

#include "sketch/CustomMenuEditor.h"
#include "widgets/TabPageWidget.h"

class CustomMenu;
class FeatureSet;
class Prompter;
class QCheckBox;
class QComboBox;
class QLineEdit;
class QMenu;
class QPlainTextEdit;
class QPushButton;
class QShowEvent;
class SettingsStore;

// The "Custom Menu" tab: turns the sketch's own menu on or off, picks how many
// entries it has, and edits the label and code of one entry at a time, with
// ready-made code snippets. What the user types is stored in the entry at
// once, so the next sketch always holds it; Reset > "Saved Values" brings
// back the entries last saved.
class TWCustomMenuPage : public TabPageWidget {
    Q_OBJECT

public:
    TWCustomMenuPage(CustomMenu& menu, FeatureSet& features, SettingsStore& store,
                     Prompter& prompter, QWidget* parent = nullptr);

    // Enable and the entry count follow the feature set (which other pages
    // and commands change), and the controls show them with the entry on
    // display.
    void Redraw();

    // Enable and the entry count set feature flags.
    std::optional<RecordsChange> Leave() override;
    void ShowChange(RecordsChange change) override;

    // Reset > "Saved Values": the entries as the store holds them.
    void ShowSavedValues() override;

protected:
    void showEvent(QShowEvent* event) override;

private:
    void BuildSnippetMenu();
    void ToggleEnabled(bool checked);
    void PickEntry(int index);
    void PickEntryCount(int index);
    void KeepTexts();
    void ResetMenu();
    void LoadSimpleMenu();
    void ClearFunction();
    void ShowPredefinedFunctions();
    void AppendSnippet(int snippetId);
    std::string LabelText() const;
    std::string CodeText() const;

    CustomMenu& menu_;
    SettingsStore& store_;
    Prompter& prompter_;
    CustomMenuEditor editor_;
    QCheckBox* enable_;
    QWidget* body_;
    QComboBox* entryCount_;
    QComboBox* entryList_;
    QLineEdit* label_;
    QPlainTextEdit* code_;
    bool codeFontSet_ = false;
    QPushButton* predefined_;
    QPushButton* clearFunction_;
    QPushButton* resetMenu_;
    QPushButton* loadSimple_;
    QMenu* snippetMenu_;
};
