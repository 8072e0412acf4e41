// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

// Dialog and control ids of the Internal Memory Values dialog. Each widget
// carries its id as its object name; the value field's up-down is part of it.
namespace InternalMemoryIds {

inline constexpr int kDialog = 112;

inline constexpr int kLocationList = 400;
inline constexpr int kTemperatureLabel = 401;
inline constexpr int kTemperatureList = 402;
inline constexpr int kStatus = 403;
inline constexpr int kValueLabel = 404;
inline constexpr int kValueField = 405;
inline constexpr int kGenerate = 407;
inline constexpr int kLaunch = 408;
inline constexpr int kNote = 409;
inline constexpr int kPreview = 410;
inline constexpr int kUpload = 411;
inline constexpr int kClose = 2;

}  // namespace InternalMemoryIds
