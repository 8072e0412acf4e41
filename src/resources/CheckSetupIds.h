// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

// The control ids of the Check Setup dialog. Widgets carry them as their
// object names.
namespace ControlId {

inline constexpr int kCheckSetupSummary = 1201;
inline constexpr int kCheckSetupReport = 1202;
inline constexpr int kCheckSetupAgain = 1203;
inline constexpr int kCheckSetupCopy = 1204;
inline constexpr int kCheckSetupClose = 2;

}  // namespace ControlId
