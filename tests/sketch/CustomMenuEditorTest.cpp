// SPDX-License-Identifier: GPL-3.0-or-later
#include "sketch/CustomMenuEditor.h"

#include <gtest/gtest.h>

#include "features/FeatureSet.h"
#include "sketch/CustomMenu.h"
#include "support/CrlfText.h"
#include "support/CustomMenuText.h"
#include "support/ScriptedPrompter.h"

namespace {

// The prompts are compared as whole texts, so a change of wording in the editor has to be made
// here too.
const char kResetQuestion[] = "This will reset your menu completely.\n\nAre you sure?";
const char kSimpleQuestion[] = "This will replace your menu with the simple menu.\n\nAre you sure?";

class CustomMenuEditorTest : public testing::Test {
protected:
    FeatureSet features;
    CustomMenu menu;
    // Must be declared after menu and features, because members are initialised in declaration
    // order and the editor is built from both. The cases read those two objects directly to see
    // what the editor changed.
    CustomMenuEditor editor{menu, features};
    ScriptedPrompter prompter;
};

TEST_F(CustomMenuEditorTest, StartsDisabledWithSixEntries) {
    EXPECT_FALSE(editor.enabled());
    EXPECT_EQ(editor.entryCount(), 6);
    EXPECT_EQ(editor.currentEntry(), 0);
    // Indexes count from 0 but the shown names count from 1, so index 8 is Menu Entry 9.
    EXPECT_EQ(CustomMenuEditor::EntryName(0), "Menu Entry 1");
    EXPECT_EQ(CustomMenuEditor::EntryName(8), "Menu Entry 9");
}

TEST_F(CustomMenuEditorTest, EnableSwapsCustomAndSimpleMenu) {
    // Each toggle flips both features, so one of the two menus is on at a time.
    editor.ToggleEnabled();
    EXPECT_TRUE(editor.enabled());
    EXPECT_TRUE(features.IsOn(Feature::CUSTOM_MENU));
    EXPECT_FALSE(features.IsOn(Feature::SIMPLE_MENU));
    editor.ToggleEnabled();
    EXPECT_FALSE(editor.enabled());
    EXPECT_FALSE(features.IsOn(Feature::CUSTOM_MENU));
    EXPECT_TRUE(features.IsOn(Feature::SIMPLE_MENU));
}

TEST_F(CustomMenuEditorTest, PickingAnotherEntryKeepsTheTextOnDisplay) {
    // The label and code passed in belong to the entry being left, not to the one picked. Entry 0
    // is on display, so it takes them before the editor moves on to entry 2.
    editor.SelectEntry(2, "Typed", "typed();");
    EXPECT_EQ(menu.entry(0).label, "Typed");
    EXPECT_EQ(menu.entry(0).code, "typed();");
    EXPECT_EQ(editor.currentEntry(), 2);
    editor.SelectEntry(0, "Third", "third();");
    EXPECT_EQ(menu.entry(2).label, "Third");
    EXPECT_EQ(editor.currentEntry(), 0);
}

// Lowering the count keeps the entries above it; raising it brings them back.
TEST_F(CustomMenuEditorTest, CountChangeKeepsEntriesAndGoesToFeatures) {
    // Passes entry 0 its own text back, so moving to entry 5 leaves entry 0 as it was.
    editor.SelectEntry(5, "Item 1", menu.entry(0).code);
    // The text is stored in entry 5 first. Index 5 is then outside a count of 2, so the display
    // falls back to entry 0.
    editor.SelectEntryCount(2, "Sixth", "sixth();");
    EXPECT_EQ(editor.entryCount(), 2);
    EXPECT_EQ(editor.currentEntry(), 0);
    EXPECT_EQ(features.customMenuEntryCount(), 2);
    editor.SelectEntryCount(9, menu.entry(0).label, menu.entry(0).code);
    EXPECT_EQ(features.customMenuEntryCount(), 9);
    EXPECT_EQ(menu.entry(5).label, "Sixth");
    EXPECT_EQ(menu.entry(5).code, "sixth();");
}

// Each chosen snippet goes at the end of what is on display, so choosing
// "Lights" > "Turn On" twice gives the block twice.
TEST_F(CustomMenuEditorTest, PredefinedFunctionsAppendToTheCode) {
    const std::string lightsOn = Crlf(kLightsOnSnippet);
    std::string code = "x++;";
    // The result is a new string that must be assigned back. Nothing is put between the old code
    // and the snippet, so the block follows x++; directly.
    code = CustomMenuEditor::AppendSnippet(code, 3009);
    code = CustomMenuEditor::AppendSnippet(code, 3009);
    EXPECT_EQ(code, "x++;" + lightsOn + lightsOn);
    EXPECT_EQ(CustomMenuEditor::AppendSnippet("", 3011), Crlf("wdt_reset();\n"));
}

TEST_F(CustomMenuEditorTest, ResetMenuAsksFirst) {
    editor.SelectEntryCount(3, "Mine", "mine();");
    // The answer is scripted before the call. A refusal must return false and leave both the text
    // and the count of 3 alone.
    prompter.ExpectQuestion(kResetQuestion, false);
    EXPECT_FALSE(editor.ResetMenu(prompter));
    EXPECT_EQ(menu.entry(0).label, "Mine");
    EXPECT_EQ(editor.entryCount(), 3);

    // Accepting restores the default entries and also sends the count of 6 to the features, so
    // editor and features stay in step.
    prompter.ExpectQuestion(kResetQuestion, true);
    EXPECT_TRUE(editor.ResetMenu(prompter));
    EXPECT_EQ(menu.entry(0).label, "Item 1");
    EXPECT_EQ(editor.entryCount(), 6);
    EXPECT_EQ(features.customMenuEntryCount(), 6);
    EXPECT_EQ(prompter.shown().back().icon, MessageIcon::Question);
}

TEST_F(CustomMenuEditorTest, LoadSimpleMenuAsksAndTakesItsCount) {
    // The simple menu is built from the features, so these flags decide its length. With them it
    // has seven entries, and Version is the last one at index 6.
    features.Set(Feature::SALINITYEXPANSION, false);
    features.Set(Feature::DateTimeSetup, true);
    features.Set(Feature::VersionMenu, true);
    prompter.ExpectQuestion(kSimpleQuestion, false);
    EXPECT_FALSE(editor.LoadSimpleMenu(prompter));
    EXPECT_EQ(menu.entry(0).label, "Item 1");

    // Moves the display away from entry 0, so that the later check for entry 0 proves that loading
    // resets the selection.
    editor.SelectEntry(3, "Item 1", menu.entry(0).code);
    prompter.ExpectQuestion(kSimpleQuestion, true);
    EXPECT_TRUE(editor.LoadSimpleMenu(prompter));
    EXPECT_EQ(editor.entryCount(), 7);
    EXPECT_EQ(editor.currentEntry(), 0);
    EXPECT_EQ(features.customMenuEntryCount(), 7);
    EXPECT_EQ(menu.entry(6).label, "Version");
    EXPECT_EQ(prompter.shown().back().icon, MessageIcon::Question);
}

TEST_F(CustomMenuEditorTest, RefreshFollowsTheFeatures) {
    editor.SelectEntry(5, "Item 1", menu.entry(0).code);
    // The features are changed without going through the editor, which takes over the new state
    // when RefreshFromFeatures is called. Index 5 is still below the count of 8, so the selection
    // stays.
    features.Set(Feature::CUSTOM_MENU, true);
    features.SetCustomMenuEntryCount(8);
    editor.RefreshFromFeatures();
    EXPECT_TRUE(editor.enabled());
    EXPECT_EQ(editor.entryCount(), 8);
    EXPECT_EQ(editor.currentEntry(), 5);

    // The entry on display is no longer in use: the first is shown.
    features.SetCustomMenuEntryCount(3);
    editor.RefreshFromFeatures();
    EXPECT_EQ(editor.entryCount(), 3);
    EXPECT_EQ(editor.currentEntry(), 0);
}

}  // namespace
