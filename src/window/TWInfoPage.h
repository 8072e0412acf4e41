// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include "widgets/TabPageWidget.h"

// The first tab in development mode: tips for using the program. It has no
// Generate and nothing to reset.
class TWInfoPage : public TabPageWidget {
    Q_OBJECT

public:
    explicit TWInfoPage(QWidget* parent = nullptr);
};
