// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

// Control ids of the Custom Menu page.
namespace CustomMenuPageIds {

inline constexpr int kEnable = 800;
// The code of the entry on display.
inline constexpr int kCode = 801;
// The entry count "1" .. "9" beside "Menu Entries:".
inline constexpr int kEntryCount = 802;
// "Menu Entry 1" .. the entry on display.
inline constexpr int kEntryList = 803;
inline constexpr int kLoadSimpleMenu = 804;
inline constexpr int kResetMenu = 805;
// The label of the entry on display.
inline constexpr int kLabel = 806;
inline constexpr int kClearFunction = 807;
// The pop-up menu of predefined functions; its items carry their snippet ids.
inline constexpr int kPredefinedFunctionsMenu = 808;
inline constexpr int kPredefinedFunctions = 809;

}  // namespace CustomMenuPageIds
