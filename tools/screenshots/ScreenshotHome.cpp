// SPDX-License-Identifier: GPL-3.0-or-later
#include "ScreenshotHome.h"

#include <stdlib.h>

#include <cstdio>
#include <filesystem>
#include <fstream>

namespace fs = std::filesystem;

namespace {

// 17 June 2024, 10:30 UTC: the time stamp of every sketch written.
constexpr const char* kSourceDateEpoch = "1718620200";

// The script exits with 0 at once, so launching it does nothing. A failed write needs no check of
// its own: without the file, setting its permissions fails and sets the error.
bool MakeStandInIde(const fs::path& home) {
    const fs::path folder = home / ".local/opt/Tidewarden Controller";
    std::error_code error;
    fs::create_directories(folder, error);
    std::ofstream(folder / "arduino") << "#!/bin/sh\nexit 0\n";
    fs::permissions(folder / "arduino",
                    fs::perms::owner_all | fs::perms::group_read | fs::perms::group_exec |
                        fs::perms::others_read | fs::perms::others_exec,
                    error);
    return !error && fs::is_regular_file(folder / "arduino");
}

}  // namespace

ScreenshotHome::ScreenshotHome() {
    // mkdtemp replaces the six X in place, so the path must be a writable string.
    std::string root = (fs::temp_directory_path() / "twgen-screenshots-XXXXXX").string();
    if (!mkdtemp(root.data())) {
        std::perror("twgen-screenshots: mkdtemp");
        return;
    }
    root_ = root;
    const fs::path home = fs::path(root_) / "home";
    std::error_code error;
    fs::create_directories(home / ".config", error);
    fs::create_directories(home / "bin", error);
    fs::create_directories(home / "run", error);
    // The XDG rules want the runtime folder open to its owner only.
    fs::permissions(home / "run", fs::perms::owner_all, error);
    if (error || !MakeStandInIde(home)) {
        std::fprintf(stderr, "twgen-screenshots: cannot prepare the home in %s\n", root_.c_str());
        // Clearing root_ makes ok() false and leaves the destructor nothing to remove; the
        // environment is still untouched here.
        fs::remove_all(root_, error);
        root_.clear();
        return;
    }
    setenv("HOME", home.c_str(), 1);
    setenv("XDG_CONFIG_HOME", (home / ".config").c_str(), 1);
    // The folder is empty, so programs installed on the machine are not found by name.
    setenv("PATH", (home / "bin").c_str(), 1);
    setenv("XDG_RUNTIME_DIR", (home / "run").c_str(), 1);
    setenv("TZ", "UTC", 1);
    setenv("LC_ALL", "C.UTF-8", 1);
    setenv("SOURCE_DATE_EPOCH", kSourceDateEpoch, 1);
    setenv("QT_QPA_PLATFORM", "offscreen", 1);
    unsetenv("TWGEN_SERIAL_PORTS");
}

ScreenshotHome::~ScreenshotHome() {
    if (!root_.empty()) {
        // With an error code, a failed removal does not throw out of the destructor.
        std::error_code error;
        fs::remove_all(root_, error);
    }
}
