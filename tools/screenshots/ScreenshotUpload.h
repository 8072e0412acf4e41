// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include "upload/ui/UploadDlg.h"

// An upload as the README shows it: the controller found, the sketch
// compiled, the flash at 62 %, avrdude's output so far; it then waits until
// cancelled, so the dialog is drawn while it runs.
UploadDlg::Run ScreenshotUploadRun();
