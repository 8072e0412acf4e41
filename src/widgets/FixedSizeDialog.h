// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

class QDialog;

// Makes a dialog laid out once and for all keep that size, and says so to the
// desktop: a title and a close button, no maximise or minimise button. Call
// it when the dialog's layout is set.
void KeepFixedSize(QDialog& dialog);
