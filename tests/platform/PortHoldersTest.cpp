// SPDX-License-Identifier: GPL-3.0-or-later
#include "platform/PortHolders.h"

#include <fcntl.h>
#include <unistd.h>

#include <filesystem>
#include <fstream>

#include <gtest/gtest.h>

#include "support/BootloaderStandIn.h"
#include "support/TempDir.h"

namespace {

namespace fs = std::filesystem;

// Process 812 holds the device through descriptor 7 and is expected by name, without the newline
// that ends its comm. Process 900 has only /dev/null open and must be left out.
TEST(PortHolders, NamesTheProcessesWithTheDeviceOpen) {
    BootloaderStandIn board(BootloaderStandIn::Silent());
    TempDir proc;
    // A fake process table: one holder, one with other files, and entries
    // that are no processes.
    fs::create_directories(proc / "812/fd");
    WriteFile(proc / "812/comm", "ModemManager\n");
    fs::create_symlink("/dev/null", proc / "812/fd/0");
    fs::create_symlink(board.device(), proc / "812/fd/7");
    fs::create_directories(proc / "900/fd");
    WriteFile(proc / "900/comm", "bash\n");
    fs::create_symlink("/dev/null", proc / "900/fd/1");
    // Process 77 has no comm file, and is still expected, with an empty name.
    fs::create_directories(proc / "77/fd");
    fs::create_symlink(board.device(), proc / "77/fd/3");
    // "self" and "12x" link to the device as well, but neither name is a number throughout, so
    // neither may be reported.
    fs::create_directories(proc / "self/fd");
    fs::create_symlink(board.device(), proc / "self/fd/3");
    fs::create_directories(proc / "12x/fd");
    fs::create_symlink(board.device(), proc / "12x/fd/3");

    std::vector<PortHolder> holders = FindPortHolders(proc.path(), board.device());
    // The test asks for no order from FindPortHolders; sorting by pid puts 77 before 812.
    std::sort(holders.begin(), holders.end(),
              [](const PortHolder& a, const PortHolder& b) { return a.pid < b.pid; });
    EXPECT_EQ(holders, (std::vector<PortHolder>{{"", 77}, {"ModemManager", 812}}));
}

TEST(PortHolders, FindsAProcessThatHoldsTheDeviceInTheRealTable) {
    BootloaderStandIn board(BootloaderStandIn::Silent());
    // Nobody holds the device yet, so the holder found below can come only from the descriptor
    // opened next.
    EXPECT_EQ(FindPortHolders("/proc", board.device()), std::vector<PortHolder>{});
    // O_NOCTTY keeps the device from becoming the controlling terminal of the test process.
    const int held = ::open(board.device().c_str(), O_RDWR | O_NOCTTY | O_CLOEXEC);
    ASSERT_GE(held, 0);
    std::string self;
    std::getline(std::ifstream("/proc/self/comm"), self);
    EXPECT_EQ(FindPortHolders("/proc", board.device()),
              (std::vector<PortHolder>{{self, static_cast<int>(::getpid())}}));
    ::close(held);
}

TEST(PortHolders, NoDeviceNoHolders) {
    EXPECT_EQ(FindPortHolders("/proc", "/dev/no-such-port"), std::vector<PortHolder>{});
}

}  // namespace
