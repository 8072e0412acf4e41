// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

// Control ids of the Main Relay page.
namespace RelayPageIds {

// "Port 1" .. "Port 8": 348 .. 355.
inline constexpr int kPort1Button = 348;
// The device boxes carry their device codes, 334 ("Always ON") .. 347 ("Not Used").
inline constexpr int kFirstDeviceBox = 334;
inline constexpr int kLastDeviceBox = 347;
// The delay edit beside "Delay ON (m)", with its up-down.
inline constexpr int kDelayEdit = 359;
// The first box of each mode row (port 1); port p is the first id + p - 1.
inline constexpr int kFeedingModeRow = 300;
inline constexpr int kWaterChangeRow = 310;
inline constexpr int kOverheatRow = 318;
inline constexpr int kLightsOnRow = 326;

}  // namespace RelayPageIds
