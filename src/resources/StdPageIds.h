// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

// Dialog and control ids of the Standard Libraries page. Each widget carries
// its id as its object name; a number edit's up-down is part of the edit.
namespace StdPageIds {

inline constexpr int kDialog = 109;

// Groups.
inline constexpr int kLightsGroup = 600;
inline constexpr int kWavemakersGroup = 601;
inline constexpr int kPortsGroup = 602;
inline constexpr int kTimeoutsGroup = 604;
inline constexpr int kTemperaturesGroup = 605;
inline constexpr int kUnitGroup = 642;
inline constexpr int kLoggingGroup = 643;

// Light time pickers and the metal halide delay.
inline constexpr int kMHOnTime = 609;
inline constexpr int kMHOffTime = 610;
inline constexpr int kStdOnTime = 611;
inline constexpr int kStdOffTime = 612;
inline constexpr int kMHDelay = 606;

// Temperature lists.
inline constexpr int kHeaterOn = 623;
inline constexpr int kHeaterOff = 624;
inline constexpr int kChillerOn = 625;
inline constexpr int kChillerOff = 626;
inline constexpr int kOverheat = 627;

// Timeouts.
inline constexpr int kFeeding = 619;
inline constexpr int kScreen = 621;
inline constexpr int kATOTimeout = 607;
inline constexpr int kFeedingLabel = 629;
inline constexpr int kScreenLabel = 630;

// "Disable" boxes, in the order of StdPort.
inline constexpr int kDisableATO = 631;
inline constexpr int kDisableStdLights = 632;
inline constexpr int kDisableMHLights = 633;
inline constexpr int kDisableWM2 = 634;
inline constexpr int kDisableWM1 = 635;
inline constexpr int kDisableChiller = 636;
inline constexpr int kDisableHeater = 637;
inline constexpr int kDisableSump = 638;

// Unit and logging.
inline constexpr int kFahrenheit = 639;
inline constexpr int kCelsius = 640;
inline constexpr int kWebBanner = 644;

// Wavemakers.
inline constexpr int kWM1Interval = 613;
inline constexpr int kWM2Interval = 614;
inline constexpr int kWM1AlwaysOn = 615;
inline constexpr int kWM2AlwaysOn = 617;

}  // namespace StdPageIds
