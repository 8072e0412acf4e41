// SPDX-License-Identifier: GPL-3.0-or-later
#include "sketch/CustomMenuEditor.h"

#include <algorithm>
#include <utility>

#include "features/FeatureSet.h"
#include "shell/Prompter.h"
#include "sketch/CustomMenu.h"

namespace {

// Keeps the page's state (enabled flag, entry count, entry on display) in step with the menu texts
// and the feature set. SelectEntry and SelectEntryCount first store the texts they are handed
// under the old index and only then move it. Count changes made here go through SetEntryCount,
// which also informs the features and returns to the first entry; RefreshFromFeatures works in the
// other direction and takes flag and count from the features.
const char kResetQuestion[] = "This will reset your menu completely.\n\nAre you sure?";
const char kSimpleQuestion[] = "This will replace your menu with the simple menu.\n\nAre you sure?";

}  // namespace

CustomMenuEditor::CustomMenuEditor(CustomMenu& menu, FeatureSet& features)
    : menu_(menu), features_(features) {}

std::string CustomMenuEditor::EntryName(int index) {
    return "Menu Entry " + std::to_string(index + 1);
}

std::string CustomMenuEditor::AppendSnippet(std::string code, int snippetId) {
    code += CustomMenu::Snippet(snippetId);
    return code;
}

void CustomMenuEditor::ToggleEnabled() {
    enabled_ = !enabled_;
    features_.Set(Feature::CUSTOM_MENU, enabled_);
    features_.Set(Feature::SIMPLE_MENU, !enabled_);
}

void CustomMenuEditor::WriteBack(std::string label, std::string code) {
    menu_.SetEntry(currentEntry_, std::move(label), std::move(code));
}

void CustomMenuEditor::SelectEntry(int index, std::string label, std::string code) {
    WriteBack(std::move(label), std::move(code));
    // The texts are stored by now, so an index out of range still keeps the edit and merely leaves
    // the display where it was.
    if (index >= 0 && index < entryCount_) {
        currentEntry_ = index;
    }
}

void CustomMenuEditor::SelectEntryCount(int count, std::string label, std::string code) {
    WriteBack(std::move(label), std::move(code));
    SetEntryCount(count);
}

bool CustomMenuEditor::ResetMenu(Prompter& prompter) {
    if (!prompter.Ask(kResetQuestion, MessageIcon::Question)) {
        return false;
    }
    menu_.ResetEntries();
    SetEntryCount(kStartEntryCount);
    return true;
}

bool CustomMenuEditor::LoadSimpleMenu(Prompter& prompter) {
    if (!prompter.Ask(kSimpleQuestion, MessageIcon::Question)) {
        return false;
    }
    // LoadSimple fills the entries before its count is applied, so count and texts agree.
    SetEntryCount(menu_.LoadSimple(features_));
    return true;
}

void CustomMenuEditor::RefreshFromFeatures() {
    enabled_ = features_.IsOn(Feature::CUSTOM_MENU);
    entryCount_ = std::clamp(features_.customMenuEntryCount(), 1, CustomMenu::kEntryCount);
    // With index 6 on display and a count reduced to 6, 6 >= 6 sends the display back to index 0.
    if (currentEntry_ >= entryCount_) {
        currentEntry_ = 0;
    }
}

void CustomMenuEditor::SetEntryCount(int count) {
    entryCount_ = std::clamp(count, 1, CustomMenu::kEntryCount);
    features_.SetCustomMenuEntryCount(entryCount_);
    currentEntry_ = 0;
}
