// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <ctime>

#include "shell/Clock.h"

// A clock that always reads the same local time.
class FixedClock : public Clock {
public:
    FixedClock(int year, int month, int day, int hour, int minute, int second = 0) {
        time_.tm_year = year - 1900;
        time_.tm_mon = month - 1;
        time_.tm_mday = day;
        time_.tm_hour = hour;
        time_.tm_min = minute;
        time_.tm_sec = second;
        time_.tm_isdst = -1;
        // mktime works on a copy because it may normalise the fields and settle the daylight
        // saving flag; only the two day numbers are taken back.
        std::tm copy = time_;
        std::mktime(&copy);  // fills in the weekday
        time_.tm_wday = copy.tm_wday;
        time_.tm_yday = copy.tm_yday;
    }

    std::tm Now() override { return time_; }
    void Set(const std::tm& time) { time_ = time; }

private:
    std::tm time_{};
};
