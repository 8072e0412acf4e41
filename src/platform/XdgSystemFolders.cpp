// SPDX-License-Identifier: GPL-3.0-or-later
#include "platform/XdgSystemFolders.h"

#include <unistd.h>

#include <cstdlib>
#include <filesystem>
#include <system_error>

#include "platform/HomeFolder.h"

namespace fs = std::filesystem;

// Answers where programs and documents go and where a named program lies, from the home folder and
// the PATH variable. Nothing is kept between calls, and a lookup that fails gives an empty result.
std::optional<std::string> XdgSystemFolders::ProgramFiles() {
    const auto home = HomeFolder();
    if (!home) {
        return std::nullopt;
    }
    const std::string folder = *home + "/.local/opt";
    std::error_code error;
    if (fs::is_directory(folder, error)) {
        return folder;
    }
    fs::create_directories(folder, error);
    // The folder itself is tested, not the error from creating it, so one that another process
    // made in the meantime still counts.
    if (!fs::is_directory(folder, error)) {
        return std::nullopt;
    }
    return folder;
}

std::optional<std::string> XdgSystemFolders::Documents() {
    return HomeFolder();
}

std::optional<std::string> XdgSystemFolders::Home() {
    return HomeFolder();
}

std::optional<std::string> XdgSystemFolders::FindProgram(std::string_view name) {
    const char* path = std::getenv("PATH");
    // A name with a slash, such as "bin/tool", would reach outside the folders listed in PATH.
    if (!path || name.empty() || name.find('/') != std::string_view::npos) {
        return std::nullopt;
    }
    std::string_view rest = path;
    while (true) {
        const std::size_t colon = rest.find(':');
        const std::string_view folder = rest.substr(0, colon);
        // An empty entry, as in "/bin::/usr/bin", is skipped and not read as the current folder.
        if (!folder.empty()) {
            const std::string candidate = std::string(folder) + "/" + std::string(name);
            std::error_code error;
            // The file test comes first because execute permission on a folder only means it may
            // be entered.
            if (fs::is_regular_file(candidate, error) && ::access(candidate.c_str(), X_OK) == 0) {
                // A relative entry names a folder under the current one; the IDE
                // is started from its own working folder.
                return fs::absolute(candidate, error).string();
            }
        }
        // The last entry has to leave here: npos + 1 wraps to 0, so nothing would be removed and
        // the loop would not end.
        if (colon == std::string_view::npos) {
            return std::nullopt;
        }
        rest.remove_prefix(colon + 1);
    }
}

std::string XdgSystemFolders::SelfExecutable() {
    return "/proc/self/exe";
}
