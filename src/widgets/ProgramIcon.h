#pragma once

#include <QIcon>

// The program's icon (icon 128): the window's, the dialogs' and the About box's.
QIcon ProgramIcon();
