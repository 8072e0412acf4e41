// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <string_view>

// The texts the program loads by number: tab captions, the Reset submenu's
// name and the Info page's tips.
namespace StringId {

// Maps text numbers to fixed English texts through one constexpr switch, so a lookup needs no
// loading step and can run at compile time. The returned views point at string literals, which
// live as long as the program, so callers may keep them without copying.
inline constexpr int kFeatures = 133;
inline constexpr int kMainRelay = 134;
inline constexpr int kStandardLibraries = 137;
inline constexpr int kReset = 146;
inline constexpr int kController = 159;
inline constexpr int kInfoTips = 160;
inline constexpr int kCustomMenu = 163;
inline constexpr int kInfo = 164;

}  // namespace StringId

// The text of a string id; empty for a number the table does not hold.
constexpr std::string_view LoadString(int id) {
    // The switch is over a plain int, so a new id without a case here still compiles and falls to
    // the default. Two ids with the same number would not compile, as their case labels would
    // clash.
    switch (id) {
        case StringId::kFeatures:
            return "Features";
        case StringId::kMainRelay:
            return "Main Relay";
        case StringId::kStandardLibraries:
            return "Standard Libraries";
        case StringId::kReset:
            // The ampersand is part of the returned text; in a menu it marks R as the access key.
            return "&Reset";
        case StringId::kController:
            return "Controller";
        case StringId::kInfoTips:
            // The adjacent literals join into one string, so each piece must carry its own
            // trailing space; only the \n\n pairs break paragraphs.
            return "Some tips for configuring your controller and using this app.\n\n"
                   "1. Controller Tab - Contains some general configuration choices about the "
                   "controller.  The wifi feature can also be changed on the Features tab.  Your "
                   "choices are saved when you generate your code, and when you close the "
                   "program with changes not saved yet, as Save Settings in Edit > Settings "
                   "says.  When you have configured everything on all the tabs, click the "
                   "Generate button to generate your code.\n\n"
                   "2. Features Tab - Contains all the features that can be enabled on the "
                   "controller.  Read the descriptions carefully.  You can save your changes and "
                   "have the Features file update immediately.  Otherwise, it gets saved and "
                   "updated when the controller code is generated.\n\n"
                   "3. Main Relay Tab - Configures the relay ports for the main relay.  Also "
                   "select teh ports to be toggled in each mode.\n\n"
                   "4. Custom Menu Tab - Allows you to create a custom menu for use on the "
                   "controller.  You just need to type in the text box the code you want to "
                   "execute when the menu item is selected or choose some predefined functions "
                   "to insert.";
        case StringId::kCustomMenu:
            return "Custom Menu";
        case StringId::kInfo:
            return "Info";
        default:
            // For example, 135 has no case and gives a view of length zero.
            return {};
    }
}
