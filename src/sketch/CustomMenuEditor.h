// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <string>

class CustomMenu;
class FeatureSet;
class Prompter;

// What the Custom Menu page holds and does: whether the menu is enabled, how
// many entries are in use and which one is on display. The page shows the
// entry `currentEntry()` of the menu and hands each edit of its texts back
// here at once, so that what was typed reaches the next sketch.
class CustomMenuEditor {
public:
    static constexpr int kStartEntryCount = 6;

    // Starts disabled, with six entries and the first on display.
    CustomMenuEditor(CustomMenu& menu, FeatureSet& features);

    bool enabled() const { return enabled_; }
    int entryCount() const { return entryCount_; }
    int currentEntry() const { return currentEntry_; }

    // The name of entry index in the entry list: "Menu Entry 1" for index 0.
    static std::string EntryName(int index);

    // A predefined function chosen: its snippet goes at the end of the code
    // on display, wherever the caret is.
    static std::string AppendSnippet(std::string code, int snippetId);

    // "Enable" pressed: the custom menu and the simple menu swap.
    void ToggleEnabled();

    // Stores the texts on display into the entry on display.
    void WriteBack(std::string label, std::string code);

    // Another entry picked: the texts on display are kept first.
    void SelectEntry(int index, std::string label, std::string code);

    // Another count picked (1 to 9): the texts on display are kept, the count
    // goes to the features and the first entry is shown.
    void SelectEntryCount(int count, std::string label, std::string code);

    // "Reset Menu": asks, then six default entries. The texts on display are
    // dropped. True when the user agreed.
    bool ResetMenu(Prompter& prompter);

    // "Load Simple Menu": asks, then the simple menu with its count. True
    // when the user agreed.
    bool LoadSimpleMenu(Prompter& prompter);

    // After the features changed elsewhere: enabled and count follow them;
    // the entry on display is kept while it is still in use.
    void RefreshFromFeatures();

private:
    void SetEntryCount(int count);

    CustomMenu& menu_;
    FeatureSet& features_;
    bool enabled_ = false;
    int entryCount_ = kStartEntryCount;
    int currentEntry_ = 0;
};
