// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <ctime>

// The local date and time of "now".
class Clock {
public:
    virtual ~Clock() = default;
    virtual std::tm Now() = 0;
};
