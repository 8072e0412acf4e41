// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

// Control ids of the Preview dialog. Each file's tab holds its own compared
// label and differences view under the same ids.
namespace PreviewDlgIds {

inline constexpr int kFileTabs = 1100;
inline constexpr int kNote = 1101;
inline constexpr int kComparedLabel = 1102;
inline constexpr int kDifferences = 1103;
inline constexpr int kGenerateButton = 1104;
inline constexpr int kCloseButton = 1105;

}  // namespace PreviewDlgIds
