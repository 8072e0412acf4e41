// SPDX-License-Identifier: GPL-3.0-or-later
#include "widgets/ProgramIcon.h"

// Outside any namespace, as Q_INIT_RESOURCE requires.
static void LoadProgramResources() {
    Q_INIT_RESOURCE(twgen);
}

QIcon ProgramIcon() {
    static const bool loaded = (LoadProgramResources(), true);
    static_cast<void>(loaded);
    // Sizes rendered from the drawing, which is slow to read and draw at
    // start; these are the sizes the window system is given for title bars
    // and task lists. Larger views take the installed theme icon through the
    // desktop entry.
    QIcon icon;
    for (const int size : {16, 32, 64}) {
        icon.addFile(QStringLiteral(":/icons/twgen-%1.png").arg(size), QSize(size, size));
    }
    return icon;
}
