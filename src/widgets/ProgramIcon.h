// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <QIcon>

// The program's icon (icon 128): the window's, the dialogs' and the About box's.
QIcon ProgramIcon();
