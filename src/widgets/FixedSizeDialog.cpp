// SPDX-License-Identifier: GPL-3.0-or-later
#include "widgets/FixedSizeDialog.h"

#include <QDialog>
#include <QLayout>

void KeepFixedSize(QDialog& dialog) {
    dialog.layout()->setSizeConstraint(QLayout::SetFixedSize);
    // Without CustomizeWindowHint the desktop picks the buttons itself.
    dialog.setWindowFlags(Qt::Dialog | Qt::CustomizeWindowHint | Qt::WindowTitleHint |
                          Qt::WindowSystemMenuHint | Qt::WindowCloseButtonHint);
}
