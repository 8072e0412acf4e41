// SPDX-License-Identifier: GPL-3.0-or-later
#include "platform/EnumerateComPorts.h"

#include <fcntl.h>
#include <stdlib.h>
#include <unistd.h>

#include <algorithm>
#include <filesystem>

#include <gtest/gtest.h>

#include "support/TempDir.h"

namespace {

namespace fs = std::filesystem;

// A fake /sys and /dev.
class EnumerateComPortsTest : public ::testing::Test {
protected:
    // A tty in the class folder; with a device behind it, a node in /dev, and
    // for a serial-core port the UART type it reports ("" for none).
    void AddTty(const std::string& name, bool device, bool node = true,
                const std::string& type = "") {
        const std::string folder = tree / ("sys/class/tty/" + name);
        fs::create_directories(folder);
        if (device) {
            fs::create_directories(tree / ("sys/devices/" + name));
            fs::create_directory_symlink(tree / ("sys/devices/" + name), folder + "/device");
        }
        if (!type.empty()) {
            WriteFile(folder + "/type", type + "\n");
        }
        if (node) {
            WriteFile(dev(name), "");
        }
    }

    std::string dev(const std::string& name) const { return tree / ("dev/" + name); }

    std::optional<std::vector<std::string>> Enumerate() const {
        auto devices = EnumerateComPorts(tree / "sys", tree / "dev");
        if (devices) {
            std::sort(devices->begin(), devices->end());
        }
        return devices;
    }

    TempDir tree;
};

TEST_F(EnumerateComPortsTest, RealSerialPortsOnly) {
    AddTty("ttyUSB0", true);
    AddTty("ttyACM0", true);
    AddTty("rfcomm0", true);
    AddTty("ttyAMA0", true);
    AddTty("ttyS0", true, true, "0");  // a placeholder the driver registered
    AddTty("ttyS1", true, true, "4");  // a 16550A
    AddTty("ttyS2", true, true, "");   // no type published, and not a terminal to ask
    AddTty("ttyS3", true, true, "4");  // the kernel's console
    AddTty("ttyUSB1", true, false);    // no node in /dev
    AddTty("tty", false);
    AddTty("tty0", false);
    AddTty("tty1", false);  // the virtual consoles
    AddTty("ptmx", false);
    AddTty("ptyp0", false);  // a pseudo-terminal pair
    AddTty("ttyp0", false);
    AddTty("console", false);
    WriteFile(tree / "sys/class/tty/console/active", "tty0 ttyS3\n");
    EXPECT_EQ(Enumerate(), (std::vector<std::string>{dev("rfcomm0"), dev("ttyACM0"), dev("ttyAMA0"),
                                                     dev("ttyS1"), dev("ttyUSB0")}));
}

TEST_F(EnumerateComPortsTest, AnEmptyTreeHasNoPorts) {
    fs::create_directories(tree / "sys/class/tty");
    EXPECT_EQ(Enumerate(), std::vector<std::string>{});
}

TEST_F(EnumerateComPortsTest, ATreeThatCannotBeReadIsNoList) {
    EXPECT_EQ(Enumerate(), std::nullopt) << "no tty class";
    fs::create_directories(tree / "sys/class");
    WriteFile(tree / "sys/class/tty", "not a folder");
    EXPECT_EQ(Enumerate(), std::nullopt);
}

TEST_F(EnumerateComPortsTest, APseudoTerminalIsNoUart) {
    // Asked directly, because no type is published, a terminal that is not a
    // UART does not count.
    const int master = ::posix_openpt(O_RDWR | O_NOCTTY);
    ASSERT_GE(master, 0);
    ASSERT_EQ(::grantpt(master), 0);
    ASSERT_EQ(::unlockpt(master), 0);
    const std::string slave = ::ptsname(master);
    AddTty("ttyS5", true, false);
    fs::create_directories(tree / "dev");
    fs::create_symlink(slave, dev("ttyS5"));
    EXPECT_EQ(Enumerate(), std::vector<std::string>{});
    ::close(master);
}

}  // namespace
