// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

// The main window's menu commands and internal commands, by their numbers.
namespace CommandId {

// Gives each menu or internal command a distinct number, rising from 32771 to 32799 with 32785
// left out.
inline constexpr int kExit = 32771;
inline constexpr int kAbout = 32772;
inline constexpr int kSettings = 32773;
inline constexpr int kInstallResetMenu = 32774;
inline constexpr int kResetAll = 32775;
inline constexpr int kResetSaved = 32776;
inline constexpr int kResetPorts = 32777;
inline constexpr int kResetTemperature = 32778;
inline constexpr int kResetFeedingMode = 32779;
inline constexpr int kResetWaterChangeMode = 32780;
inline constexpr int kResetOverheat = 32781;
inline constexpr int kResetLightsOn = 32782;
inline constexpr int kResetPortal = 32783;
inline constexpr int kStatusText = 32784;
inline constexpr int kRestart = 32786;
inline constexpr int kSaveFeatures = 32787;
inline constexpr int kFindController = 32788;
inline constexpr int kPortal = 32789;
inline constexpr int kWifiPassword = 32790;
inline constexpr int kImportFeatures = 32791;
inline constexpr int kShowUnknownFeatures = 32792;
inline constexpr int kInternalMemory = 32793;
inline constexpr int kShowLibraryVersion = 32794;
// The control ids have a kPreview too, with another number; the namespace tells the command from
// the button, so keep the qualifier.
inline constexpr int kPreview = 32795;
inline constexpr int kExportSettings = 32796;
inline constexpr int kImportSettings = 32797;
inline constexpr int kCheckSetup = 32798;
// These numbers need an int or an unsigned 16-bit type: they lie above 32767, so a signed 16-bit
// variable would turn 32771 into -32765.
inline constexpr int kUpload = 32799;

}  // namespace CommandId
