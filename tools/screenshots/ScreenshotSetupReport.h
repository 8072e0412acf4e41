// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include "toolchain/SetupReport.h"

// A made-up setup report as a user's home would give it: arduino-cli with its
// core and avrdude found, one library missing, a port the user may not open.
SetupReport ScreenshotSetupReport();
