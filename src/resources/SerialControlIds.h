// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

// The control ids of the port test and port list dialogs. Widgets carry them
// as their object names.
namespace ControlId {

// Port test dialog
inline constexpr int kComPortTestStatus = 700;
inline constexpr int kComPortTestPorts = 701;     // the ports with their marks
inline constexpr int kComPortTestProgress = 702;  // the bar over the ports tested
inline constexpr int kComPortTestCancel = 2;

// Port list dialog
inline constexpr int kComPortList = 1020;
inline constexpr int kComPortListOk = 1;
inline constexpr int kComPortListCancel = 2;

}  // namespace ControlId
