// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

class CustomMenu;
class FeatureSet;
class SettingsStore;

// The stored settings of a plausible user: the development libraries, the
// 0.9.x library, settings always saved and the IDE started only by Launch,
// and the eight relay ports set up for a reef tank. False when the store
// did not keep them.
[[nodiscard]] bool StoreScreenshotSettings(SettingsStore& store);

// The custom menu turned on with four entries: the two modes and two of
// the user's own.
void FillCustomMenu(FeatureSet& features, CustomMenu& menu);
