// SPDX-License-Identifier: GPL-3.0-or-later
#include "platform/HomeFolder.h"

#include <pwd.h>
#include <unistd.h>

#include <cstdlib>

// Finds the home folder from HOME if it starts with a slash, else from the password entry of the
// real user id.
std::optional<std::string> HomeFolder() {
    if (const char* home = std::getenv("HOME"); home && *home == '/') {
        return std::string(home);
    }
    if (const passwd* entry = ::getpwuid(::getuid()); entry && entry->pw_dir && *entry->pw_dir) {
        return std::string(entry->pw_dir);
    }
    return std::nullopt;
}
