#include <stdlib.h>

#include <filesystem>
#include <string>

#include <gtest/gtest.h>

namespace fs = std::filesystem;

// Every test binary runs with its own home, configuration folder, runtime
// folder and an empty program search path, so no test ever touches the real
// user's files or session.
int main(int argc, char** argv) {
    std::string root = (fs::temp_directory_path() / "twgen-home-XXXXXX").string();
    if (!mkdtemp(root.data())) {
        return 1;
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
    unsetenv("SOURCE_DATE_EPOCH");
    unsetenv("TWGEN_SERIAL_PORTS");
    setenv("TMPDIR", root.c_str(), 1);
    // No session bus either: a test that needs one starts its own.
    unsetenv("DBUS_SESSION_BUS_ADDRESS");
    setenv("XDG_RUNTIME_DIR", runtime.c_str(), 1);

    ::testing::InitGoogleTest(&argc, argv);
    const int result = RUN_ALL_TESTS();
    std::error_code error;
    fs::remove_all(root, error);
    return result;
}
