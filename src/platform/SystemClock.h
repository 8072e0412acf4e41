// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include "shell/Clock.h"

// Local time now, or the instant SOURCE_DATE_EPOCH names when it holds an integer.
class SystemClock : public Clock {
public:
    std::tm Now() override;
};
