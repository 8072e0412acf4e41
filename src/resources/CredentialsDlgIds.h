// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

// Control ids of the Wifi password and portal configuration dialogs.
namespace CredentialsDlgIds {

inline constexpr int kOkButton = 1;
inline constexpr int kCancelButton = 2;

// "Password Protect Controller"
inline constexpr int kWifiUsernameEdit = 1021;
inline constexpr int kWifiPasswordEdit = 1022;
inline constexpr int kShowPasswordButton = 1023;
inline constexpr int kClearPasswordButton = 1024;

// "Portal Configuration"
inline constexpr int kPortalUsernameEdit = 1038;
inline constexpr int kPortalKeyEdit = 1039;
inline constexpr int kShowKeyButton = 1040;
inline constexpr int kClearKeyButton = 1041;
inline constexpr int kClearAllButton = 1042;

}  // namespace CredentialsDlgIds
