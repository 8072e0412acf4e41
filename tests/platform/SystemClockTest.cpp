// SPDX-License-Identifier: GPL-3.0-or-later
#include "platform/SystemClock.h"

#include <stdlib.h>

#include <gtest/gtest.h>

namespace {

// Checks that SystemClock takes its time from SOURCE_DATE_EPOCH while that holds a whole number,
// and from the running clock otherwise.
TEST(SystemClock, SourceDateEpochFixesTheStamp) {
    setenv("SOURCE_DATE_EPOCH", "1332984840", 1);  // 2012-03-29 01:34 UTC
    const std::tm fixed = SystemClock().Now();
    EXPECT_EQ(fixed.tm_year, 112);
    EXPECT_EQ(fixed.tm_mon, 2);
    EXPECT_EQ(fixed.tm_mday, 29);
    EXPECT_EQ(fixed.tm_hour, 1);
    EXPECT_EQ(fixed.tm_min, 34);

    // Reading only the leading 12 would give 1970, a tm_year of 70; above 120 means later than
    // 2020.
    setenv("SOURCE_DATE_EPOCH", "12abc", 1);
    EXPECT_GT(SystemClock().Now().tm_year, 120);
    unsetenv("SOURCE_DATE_EPOCH");
    EXPECT_GT(SystemClock().Now().tm_year, 120);
}

}  // namespace
