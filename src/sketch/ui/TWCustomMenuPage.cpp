// SPDX-License-Identifier: GPL-3.0-or-later
#include "sketch/ui/TWCustomMenuPage.h"

#include <QCheckBox>
#include <QComboBox>
#include <QFontDatabase>
#include <QGridLayout>
#include <QHBoxLayout>
#include <QLabel>
#include <QLineEdit>
#include <QMenu>
#include <QPlainTextEdit>
#include <QPushButton>
#include <QSignalBlocker>
#include <QTextCursor>
#include <QVBoxLayout>
#include <limits>
#include <map>

#include "features/FeatureSet.h"
#include "resources/CustomMenuPageIds.h"
#include "shell/EditLineEnds.h"
#include "sketch/CustomMenu.h"
#include "sketch/PredefinedFunctionsMenu.h"

namespace {

// Runs the page on which the user edits the custom menu's entries. Choices go from the controls
// through editor_, and Redraw then copies the resulting state back with the controls' signals
// blocked, so that filling a control is not taken for a user's edit. Typing takes a shorter path:
// KeepTexts hands both texts to the editor without a redraw. Code is converted to the edit box's
// line ends on its way in and back again on its way out, so the two forms must not be mixed. Saved
// entries are the exception to the route through editor_, as they are loaded straight into menu_.
QString ToQString(std::string_view text) {
    return QString::fromUtf8(text.data(), static_cast<qsizetype>(text.size()));
}

QString IdName(int id) {
    return QString::number(id);
}

// Auto-default is turned off because in a dialog Enter would otherwise press such a button while
// the user is in the label field. The button has no parent yet; the layout it is added to gives it
// one.
QPushButton* Button(const QString& text, int id) {
    auto* button = new QPushButton(text);
    button->setObjectName(IdName(id));
    button->setAutoDefault(false);
    return button;
}

}  // namespace

// All controls but Enable sit in body_, so one setEnabled call on it switches the whole editor
// off. The handlers are connected only once the controls exist and the count list is filled, and
// the closing Redraw brings in the real state.
TWCustomMenuPage::TWCustomMenuPage(CustomMenu& menu, FeatureSet& features, SettingsStore& store,
                                   Prompter& prompter, QWidget* parent)
    : TabPageWidget(parent),
      menu_(menu),
      store_(store),
      prompter_(prompter),
      editor_(menu, features),
      enable_(new QCheckBox(tr("Enable"))),
      body_(new QWidget),
      entryCount_(new QComboBox),
      entryList_(new QComboBox),
      label_(new QLineEdit),
      code_(new QPlainTextEdit),
      predefined_(Button(tr("&Predefined Functions"), CustomMenuPageIds::kPredefinedFunctions)),
      clearFunction_(Button(tr("Clear Function"), CustomMenuPageIds::kClearFunction)),
      resetMenu_(Button(tr("Reset Menu"), CustomMenuPageIds::kResetMenu)),
      loadSimple_(Button(tr("Load Simple Menu"), CustomMenuPageIds::kLoadSimpleMenu)),
      snippetMenu_(new QMenu(this)) {
    enable_->setObjectName(IdName(CustomMenuPageIds::kEnable));

    entryCount_->setObjectName(IdName(CustomMenuPageIds::kEntryCount));
    // Item 0 reads "1", so an index is always the count less one: Redraw subtracts one and
    // PickEntryCount adds it back.
    for (int count = 1; count <= CustomMenu::kEntryCount; ++count) {
        entryCount_->addItem(QString::number(count));
    }
    auto* countLabel = new QLabel(tr("Menu Entries:"));
    countLabel->setBuddy(entryCount_);

    entryList_->setObjectName(IdName(CustomMenuPageIds::kEntryList));
    entryList_->setSizeAdjustPolicy(QComboBox::AdjustToContents);

    label_->setObjectName(IdName(CustomMenuPageIds::kLabel));
    // Nothing limits a label: no text the user types or pastes is cut off.
    label_->setMaxLength(std::numeric_limits<int>::max());
    auto* labelLabel = new QLabel(tr("Menu Label:"));
    labelLabel->setBuddy(label_);

    code_->setObjectName(IdName(CustomMenuPageIds::kCode));
    // Tab moves on to the next control instead of putting a tab character into the code.
    code_->setTabChangesFocus(true);
    code_->setLineWrapMode(QPlainTextEdit::NoWrap);
    auto* codeLabel = new QLabel(tr("Enter menu code below:"));
    codeLabel->setBuddy(code_);

    auto* layout = new QVBoxLayout(this);
    layout->addWidget(enable_);
    layout->addWidget(body_, 1);

    auto* bodyLayout = new QVBoxLayout(body_);
    bodyLayout->setContentsMargins(0, 0, 0, 0);
    auto* fields = new QGridLayout;
    bodyLayout->addLayout(fields);
    fields->addWidget(countLabel, 0, 0);
    auto* countRow = new QHBoxLayout;
    countRow->addWidget(entryCount_);
    countRow->addSpacing(12);
    countRow->addWidget(entryList_);
    countRow->addStretch();
    fields->addLayout(countRow, 0, 1);
    fields->addWidget(labelLabel, 1, 0);
    auto* labelRow = new QHBoxLayout;
    labelRow->addWidget(label_, 1);
    labelRow->addWidget(new QLabel(tr("(Max of 20 characters for label)")));
    fields->addLayout(labelRow, 1, 1);
    fields->setColumnStretch(1, 1);

    bodyLayout->addWidget(codeLabel);
    bodyLayout->addWidget(code_, 1);

    auto* buttons = new QHBoxLayout;
    buttons->addWidget(predefined_);
    buttons->addWidget(clearFunction_);
    buttons->addStretch();
    buttons->addWidget(resetMenu_);
    buttons->addWidget(loadSimple_);
    bodyLayout->addLayout(buttons);

    BuildSnippetMenu();

    // Connected after the count list is filled: adding its first item makes that item current and
    // emits currentIndexChanged, which would otherwise run PickEntryCount(0) and ask the editor
    // for a single entry.
    connect(enable_, &QCheckBox::toggled, this, &TWCustomMenuPage::ToggleEnabled);
    connect(entryCount_, &QComboBox::currentIndexChanged, this, &TWCustomMenuPage::PickEntryCount);
    connect(entryList_, &QComboBox::currentIndexChanged, this, &TWCustomMenuPage::PickEntry);
    connect(label_, &QLineEdit::textChanged, this, &TWCustomMenuPage::KeepTexts);
    connect(code_, &QPlainTextEdit::textChanged, this, &TWCustomMenuPage::KeepTexts);
    connect(predefined_, &QPushButton::clicked, this, &TWCustomMenuPage::ShowPredefinedFunctions);
    connect(clearFunction_, &QPushButton::clicked, this, &TWCustomMenuPage::ClearFunction);
    connect(resetMenu_, &QPushButton::clicked, this, &TWCustomMenuPage::ResetMenu);
    connect(loadSimple_, &QPushButton::clicked, this, &TWCustomMenuPage::LoadSimpleMenu);

    Redraw();
}

// Items that name the same submenu share one, created when its first item is met, so the menu
// follows the table's order. Items with no submenu name go straight into the top menu.
void TWCustomMenuPage::BuildSnippetMenu() {
    snippetMenu_->setObjectName(IdName(CustomMenuPageIds::kPredefinedFunctionsMenu));
    std::map<std::string_view, QMenu*> submenus;
    for (const PredefinedFunctionItem& item : kPredefinedFunctionsMenu) {
        QMenu* into = snippetMenu_;
        if (!item.submenu.empty()) {
            // A reference to the map's slot: a new name starts as null, and the assignment below
            // stores the submenu for later items of that name.
            QMenu*& submenu = submenus[item.submenu];
            if (!submenu) {
                submenu = snippetMenu_->addMenu(ToQString(item.submenu));
            }
            into = submenu;
        }
        QAction* action = into->addAction(ToQString(item.label));
        action->setObjectName(IdName(item.snippetId));
        const int id = item.snippetId;
        connect(action, &QAction::triggered, this, [this, id] { AppendSnippet(id); });
    }
}

void TWCustomMenuPage::Redraw() {
    // The editor takes in the feature flags first, since the enabled state, the count and the
    // current entry shown below are all read from it.
    editor_.RefreshFromFeatures();
    // The blockers last until the function returns. Without them clear() would send index -1 to
    // PickEntry, and setting the label would run KeepTexts while the code box still held the
    // previous entry's code.
    const QSignalBlocker blockEnable(enable_);
    const QSignalBlocker blockCount(entryCount_);
    const QSignalBlocker blockList(entryList_);
    const QSignalBlocker blockLabel(label_);
    const QSignalBlocker blockCode(code_);

    enable_->setChecked(editor_.enabled());
    body_->setEnabled(editor_.enabled());
    entryCount_->setCurrentIndex(editor_.entryCount() - 1);
    // Entry names depend on the index alone, so a list of the right length already has the right
    // names and needs no rebuilding.
    if (entryList_->count() != editor_.entryCount()) {
        entryList_->clear();
        for (int index = 0; index < editor_.entryCount(); ++index) {
            entryList_->addItem(ToQString(CustomMenuEditor::EntryName(index)));
        }
    }
    entryList_->setCurrentIndex(editor_.currentEntry());

    // Texts are replaced only when they differ, so the caret and the undo
    // steps stay while the user types.
    const CustomMenuEntry& entry = menu_.entry(editor_.currentEntry());
    const QString label = ToQString(entry.label);
    if (label_->text() != label) {
        label_->setText(label);
    }
    // Converted before comparing, because the box holds its own line ends; comparing the stored
    // form could find a difference where there is none and reset the caret.
    const QString code = ToQString(ToEditLineEnds(entry.code));
    if (code_->toPlainText() != code) {
        code_->setPlainText(code);
    }
}

// Reported on every leave, whether or not a flag was changed.
std::optional<RecordsChange> TWCustomMenuPage::Leave() {
    return RecordsChange::FeatureFlags;
}

// Only redraws from menu_ and the features; unlike ShowSavedValues it does not read the store.
void TWCustomMenuPage::ShowChange(RecordsChange change) {
    if (change == RecordsChange::FeatureSet || change == RecordsChange::SavedValues) {
        Redraw();
    }
}

void TWCustomMenuPage::ShowSavedValues() {
    menu_.Load(store_);
    Redraw();
}

void TWCustomMenuPage::ToggleEnabled(bool checked) {
    // The editor can only flip its state, so it is called just when the box and the editor
    // disagree; otherwise a repeated signal would turn the menu the wrong way.
    if (checked != editor_.enabled()) {
        editor_.ToggleEnabled();
    }
    Redraw();
}

void TWCustomMenuPage::PickEntry(int index) {
    // The boxes still hold the texts of the entry being left, so they are handed over before
    // Redraw replaces them with those of the new entry.
    editor_.SelectEntry(index, LabelText(), CodeText());
    Redraw();
}

void TWCustomMenuPage::PickEntryCount(int index) {
    // Index 2 is the item "3", so three entries are asked for. The texts on screen go along, as in
    // PickEntry.
    editor_.SelectEntryCount(index + 1, LabelText(), CodeText());
    Redraw();
}

// Runs on each change to either box and passes both texts. No redraw is needed, as the boxes
// already show what was typed.
void TWCustomMenuPage::KeepTexts() {
    editor_.WriteBack(LabelText(), CodeText());
}

void TWCustomMenuPage::ResetMenu() {
    // A false result means there is nothing new to show, so the controls are left alone.
    if (editor_.ResetMenu(prompter_)) {
        Redraw();
    }
}

void TWCustomMenuPage::LoadSimpleMenu() {
    if (editor_.LoadSimpleMenu(prompter_)) {
        Redraw();
    }
}

// Emptied as one edit step, so Undo brings the code back.
void TWCustomMenuPage::ClearFunction() {
    // Signals are not blocked here, so the removal reaches KeepTexts through textChanged and the
    // entry's code is emptied along with the box. The label stays.
    QTextCursor cursor(code_->document());
    cursor.select(QTextCursor::Document);
    cursor.removeSelectedText();
}

void TWCustomMenuPage::ShowPredefinedFunctions() {
    // popup returns at once; the chosen item later calls AppendSnippet through its own action.
    snippetMenu_->popup(predefined_->mapToGlobal(QPoint(0, predefined_->height())));
}

// The code with the snippet appended replaces the text as one edit step, and
// the caret goes to its end.
void TWCustomMenuPage::AppendSnippet(int snippetId) {
    // The snippet is joined to the code in its stored line ends, and the result is converted for
    // the box. Inserting over the full selection fires textChanged, which stores the new code
    // through KeepTexts.
    const std::string code = CustomMenuEditor::AppendSnippet(CodeText(), snippetId);
    QTextCursor cursor(code_->document());
    cursor.select(QTextCursor::Document);
    cursor.insertText(ToQString(ToEditLineEnds(code)));
    code_->moveCursor(QTextCursor::End);
    code_->setFocus();
}

std::string TWCustomMenuPage::LabelText() const {
    return label_->text().toStdString();
}

// The reverse of the conversion in Redraw; code meant for the editor has to be read through here.
std::string TWCustomMenuPage::CodeText() const {
    return FromEditLineEnds(code_->toPlainText().toStdString());
}

void TWCustomMenuPage::showEvent(QShowEvent* event) {
    // Loading the fixed-pitch font is costly, so it waits until the page is
    // first seen; the code box's size does not depend on it.
    if (!codeFontSet_) {
        code_->setFont(QFontDatabase::systemFont(QFontDatabase::FixedFont));
        codeFontSet_ = true;
    }
    QWidget::showEvent(event);
}
