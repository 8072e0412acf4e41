// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

// Control ids of the Controller page.
namespace ControllerPageIds {

inline constexpr int kFahrenheitRadio = 1029;
inline constexpr int kCelsiusRadio = 1030;
inline constexpr int kWifiList = 1032;
inline constexpr int kConfigurePortalButton = 1033;
inline constexpr int kPwmSlopeList = 1036;
inline constexpr int kPortalList = 1037;

}  // namespace ControllerPageIds
