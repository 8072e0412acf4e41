// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

// The control ids of the main window, the Settings and About dialogs and the
// Info page. Widgets carry them as their object names.
namespace ControlId {

inline constexpr int kOk = 1;
inline constexpr int kCancel = 2;

// Main window
inline constexpr int kTabSheet = 1003;
inline constexpr int kGenerate = 1004;
inline constexpr int kPreview = 1017;
inline constexpr int kLaunch = 1018;
inline constexpr int kClose = 1019;
inline constexpr int kUpload = 1021;
inline constexpr int kStatusBar = 0xE801;

// Settings dialog
inline constexpr int kSavePolicyList = 1010;
inline constexpr int kStoreLocation = 1011;
inline constexpr int kClearSettings = 1012;
inline constexpr int kLaunchPolicyList = 1013;
inline constexpr int kModeList = 1014;
inline constexpr int kIdeFound = 1015;
inline constexpr int kIdeProgram = 1009;
inline constexpr int kLibraryVersionList = 1016;
inline constexpr int kBoardList = 1020;

// About dialog
inline constexpr int kVersion = 1000;
inline constexpr int kFamilyLogo = 1001;
inline constexpr int kMakerLogo = 1002;

// Info page
inline constexpr int kInfoText = 201;

}  // namespace ControlId
