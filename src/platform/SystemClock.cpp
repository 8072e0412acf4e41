// SPDX-License-Identifier: GPL-3.0-or-later
#include "platform/SystemClock.h"

#include <charconv>
#include <cstdlib>
#include <cstring>

// Gives the present moment, or the whole number of seconds set in the environment, as a calendar
// time in the local time zone.
std::tm SystemClock::Now() {
    std::time_t now = std::time(nullptr);
    if (const char* epoch = std::getenv("SOURCE_DATE_EPOCH"); epoch && *epoch) {
        long long seconds = 0;
        const char* end = epoch + std::strlen(epoch);
        const auto [rest, error] = std::from_chars(epoch, end, seconds);
        // Both tests matter: "12x" parses as 12 without error but stops short of the end, so the
        // present time stands.
        if (error == std::errc{} && rest == end) {
            now = static_cast<std::time_t>(seconds);
        }
    }
    std::tm local{};
    localtime_r(&now, &local);
    return local;
}
