// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

// The main menu and the three "&Reset" submenus the Edit menu carries by tab.
namespace MenuId {

inline constexpr int kMainMenu = 129;
inline constexpr int kResetBasic = 130;       // Info, Features, Custom Menu, Standard Libraries
inline constexpr int kResetRelay = 131;       // Main Relay
inline constexpr int kResetController = 132;  // Controller, and at start-up in development mode

}  // namespace MenuId
