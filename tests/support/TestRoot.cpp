// SPDX-License-Identifier: GPL-3.0-or-later
#include "support/TestRoot.h"

#include <stdlib.h>

#include <filesystem>

namespace fs = std::filesystem;

// Builds the tree first, then points the environment at it; the caller keeps the root to remove it
// at the end.
std::string MakeTestRoot() {
    std::string root = (fs::temp_directory_path() / "twgen-home-XXXXXX").string();
    // mkdtemp writes the chosen name over the X's in place, so the string must be writable.
    if (!mkdtemp(root.data())) {
        return {};
    }
    const std::string home = root + "/home";
    const std::string config = home + "/.config";
    const std::string bin = root + "/bin";
    const std::string runtime = root + "/run";
    fs::create_directories(config);
    fs::create_directories(bin);
    fs::create_directories(runtime);
    fs::permissions(runtime, fs::perms::owner_all);
    setenv("HOME", home.c_str(), 1);
    setenv("XDG_CONFIG_HOME", config.c_str(), 1);
    setenv("PATH", bin.c_str(), 1);
    setenv("TZ", "UTC", 1);
    // Set after temp_directory_path() was read above, so later temporary files land inside the
    // root and go with it.
    setenv("TMPDIR", root.c_str(), 1);
    unsetenv("SOURCE_DATE_EPOCH");
    unsetenv("TWGEN_SERIAL_PORTS");
    // No session bus either: a test that needs one starts its own.
    unsetenv("DBUS_SESSION_BUS_ADDRESS");
    setenv("XDG_RUNTIME_DIR", runtime.c_str(), 1);
    return root;
}

void RemoveTestRoot(const std::string& root) {
    std::error_code error;
    fs::remove_all(root, error);
}
