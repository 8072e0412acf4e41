// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

// The control ids of the Upload to Controller dialog. Widgets carry them as
// their object names.
namespace ControlId {

inline constexpr int kUploadSentence = 1301;
inline constexpr int kUploadSteps = 1302;
inline constexpr int kUploadProgress = 1303;
inline constexpr int kUploadDetails = 1304;
inline constexpr int kUploadLog = 1305;
inline constexpr int kUploadPorts = 1306;
inline constexpr int kUploadToPort = 1307;
inline constexpr int kUploadClose = 2;

}  // namespace ControlId
