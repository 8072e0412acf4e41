// SPDX-License-Identifier: GPL-3.0-or-later
#include "platform/EnumerateComPorts.h"

#include <fcntl.h>
#include <linux/serial.h>
#include <sys/ioctl.h>
#include <unistd.h>

#include <filesystem>
#include <fstream>
#include <set>

namespace fs = std::filesystem;

namespace {

// The ttys the kernel writes its console to; probing one would write there.
std::set<std::string> ActiveConsoles(const fs::path& ttyClass) {
    std::set<std::string> names;
    std::ifstream active(ttyClass / "console" / "active");
    for (std::string name; active >> name;) {
        names.insert(name);
    }
    return names;
}

// Whether the serial driver reports a UART behind a "ttyS" device. The driver
// registers one for every possible port; a placeholder has the type
// PORT_UNKNOWN (0). The class folder publishes the type, so the port is not
// opened; where it does not, the device is asked.
bool IsRealUart(const fs::path& ttyFolder, const std::string& device) {
    std::ifstream typeFile(ttyFolder / "type");
    int type = PORT_UNKNOWN;
    if (typeFile >> type) {
        return type != PORT_UNKNOWN;
    }
    const int fd = ::open(device.c_str(), O_RDWR | O_NOCTTY | O_NONBLOCK | O_CLOEXEC);
    if (fd < 0) {
        return false;
    }
    serial_struct info{};
    const bool real = ::ioctl(fd, TIOCGSERIAL, &info) == 0 && info.type != PORT_UNKNOWN;
    ::close(fd);
    return real;
}

}  // namespace

std::optional<std::vector<std::string>> EnumerateComPorts(const std::string& sysRoot,
                                                          const std::string& devRoot) {
    const fs::path ttyClass = fs::path(sysRoot) / "class" / "tty";
    std::error_code error;
    fs::directory_iterator tty(ttyClass, error);
    if (error) {
        return std::nullopt;
    }
    const std::set<std::string> consoles = ActiveConsoles(ttyClass);
    std::vector<std::string> devices;
    for (; tty != fs::directory_iterator(); tty.increment(error)) {
        const std::string name = tty->path().filename().string();
        const std::string device = (fs::path(devRoot) / name).string();
        // Virtual consoles and pseudo-terminals have no device behind them.
        std::error_code missing;
        if (consoles.contains(name) || !fs::exists(tty->path() / "device", missing) ||
            !fs::exists(device, missing)) {
            continue;
        }
        if (name.starts_with("ttyS") && !IsRealUart(tty->path(), device)) {
            continue;
        }
        devices.push_back(device);
    }
    if (error) {
        return std::nullopt;
    }
    return devices;
}
