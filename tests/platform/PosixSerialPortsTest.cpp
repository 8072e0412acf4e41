// SPDX-License-Identifier: GPL-3.0-or-later
#include "platform/PosixSerialPorts.h"

#include <fcntl.h>
#include <grp.h>
#include <stdlib.h>
#include <sys/ioctl.h>
#include <sys/stat.h>
#include <sys/wait.h>
#include <termios.h>
#include <unistd.h>

#include <filesystem>
#include <functional>

#include <gtest/gtest.h>

#include "support/BootloaderStandIn.h"
#include "support/TempDir.h"

namespace {

using namespace std::chrono_literals;
using Outcome = SerialExchange::Outcome;

constexpr ProbeTiming kQuick{200ms, 10ms};
constexpr std::uint8_t kGetSync[]{0x30, 0x20};

// Builds a new PosixSerialPorts for each exchange, with the device as its whole port list, so
// nothing carries over from one exchange to the next.
SerialExchange Exchange(const std::string& device, int baud = 115200) {
    PosixSerialPorts ports(device, kQuick);
    return ports.Exchange(device, baud, kGetSync, 2);
}

// Runs the exchange in a child process of an ordinary account: root's
// privileges would open what the user may not. The outcome, and the group
// for a refused one.
std::pair<Outcome, std::string> ExchangeAsUser(const std::string& device) {
    // The child works on a copy of the memory, so its result has to come back through a pipe.
    int report[2];
    if (::pipe(report) != 0) {
        ADD_FAILURE() << "pipe";
        return {};
    }
    const pid_t child = ::fork();
    // The child leaves only through _exit. Returning from here would run the rest of the tests a
    // second time in the child.
    if (child == 0) {
        ::close(report[0]);
        // The order matters: once setuid has given up root, the groups can no longer be changed.
        // Emptying the supplementary groups keeps one of root's from opening the device after all.
        if (::geteuid() == 0 &&
            (::setgroups(0, nullptr) != 0 || ::setgid(65534) != 0 || ::setuid(65534) != 0)) {
            ::_exit(1);
        }
        const SerialExchange exchange = Exchange(device);
        // The outcome's number, a space and the group, as in "3 dialout". The space is there even
        // without a group, so the parent can always split the message.
        const std::string message =
            std::to_string(static_cast<int>(exchange.outcome)) + " " + exchange.group;
        (void)!::write(report[1], message.data(), message.size());
        ::_exit(0);
    }
    ::close(report[1]);
    std::string message;
    char buffer[256];
    // Reading ends when no write end is open any more. That is why the parent closed its own copy
    // above; with it open, this loop would wait forever.
    for (ssize_t count; (count = ::read(report[0], buffer, sizeof buffer)) > 0;) {
        message.append(buffer, static_cast<std::size_t>(count));
    }
    ::close(report[0]);
    int status = 0;
    ::waitpid(child, &status, 0);
    EXPECT_TRUE(WIFEXITED(status) && WEXITSTATUS(status) == 0) << "the child could not run";
    const std::size_t space = message.find(' ');
    // The child ended before it reported; the check above has then normally failed the test
    // already.
    if (space == std::string::npos) {
        return {};
    }
    return {static_cast<Outcome>(std::stoi(message.substr(0, space))), message.substr(space + 1)};
}

TEST(PosixSerialPorts, ThePortListReplacesTheSystemsInItsOrder) {
    // The doubled and the trailing colon leave empty entries, which are dropped. None of the
    // devices has to exist to be listed.
    PosixSerialPorts ports("/dev/ttyUSB3:/dev/pts/7::/tmp/ttyV0:", kQuick);
    EXPECT_EQ(ports.ListDevices(),
              (std::vector<std::string>{"/dev/ttyUSB3", "/dev/pts/7", "/tmp/ttyV0"}));
    // A list with nothing in it is still a list: the result is empty, and the system is not asked.
    EXPECT_EQ(PosixSerialPorts(":", kQuick).ListDevices(), std::vector<std::string>{});
}

TEST(PosixSerialPorts, WithoutAPortListTheSystemIsAsked) {
    TempDir tree;
    // The device takes an entry with a "device" below it in the sys tree and a node of the same
    // name in the dev tree. A plain file is enough for the node, as listing must not depend on
    // opening it.
    std::filesystem::create_directories(tree / "sys/class/tty/ttyACM0/device");
    WriteFile(tree / "dev/ttyACM0", "");
    PosixSerialPorts ports(std::nullopt, kQuick, {tree / "sys", tree / "dev", "/proc"});
    EXPECT_EQ(ports.ListDevices(), std::vector<std::string>{tree / "dev/ttyACM0"});
}

TEST(PosixSerialPorts, ThePortListComesFromTheEnvironment) {
    // Needs the variable to be unset where the tests are started. It is unset again at the end,
    // since the environment is shared by the whole process.
    EXPECT_EQ(PosixSerialPorts::PortListFromEnvironment(), std::nullopt);
    ::setenv("TWGEN_SERIAL_PORTS", "", 1);
    // An empty value counts as not set, so the system's own ports are listed.
    EXPECT_EQ(PosixSerialPorts::PortListFromEnvironment(), std::nullopt);
    ::setenv("TWGEN_SERIAL_PORTS", "/dev/pts/4:/dev/ttyUSB0", 1);
    EXPECT_EQ(PosixSerialPorts::PortListFromEnvironment(), "/dev/pts/4:/dev/ttyUSB0");
    ::unsetenv("TWGEN_SERIAL_PORTS");
}

TEST(PosixSerialPorts, WhatIsNoSerialPortIsNeitherSetNorWritten) {
    TempDir folder;
    const std::string file = folder / "notes.txt";
    WriteFile(file, "keep me");
    EXPECT_EQ(Exchange(file).outcome, Outcome::NotATerminal);
    EXPECT_EQ(ReadFile(file), "keep me");
    EXPECT_EQ(Exchange("/dev/null").outcome, Outcome::NotATerminal);
    EXPECT_EQ(Exchange(folder.path()).outcome, Outcome::NotATerminal);
    EXPECT_EQ(Exchange(folder / "ttyUSB9").outcome, Outcome::Missing);
    // The path leads through a plain file, which the system reports as ENOTDIR and not ENOENT;
    // both count as a missing port.
    EXPECT_EQ(Exchange(file + "/ttyUSB9").outcome, Outcome::Missing);
}

TEST(PosixSerialPorts, AnUnknownSpeedIsAFailure) {
    BootloaderStandIn board(BootloaderStandIn::AnswersAt({115200}));
    // 12345 is not one of the fixed terminal speeds. The board would answer at 115200, so its
    // empty request list shows that nothing was sent at some other speed instead.
    const SerialExchange exchange = Exchange(board.device(), 12345);
    EXPECT_EQ(exchange.outcome, Outcome::Failed);
    EXPECT_EQ(exchange.detail, "Invalid argument");
    EXPECT_TRUE(board.requests().empty());
}

TEST(PosixSerialPorts, ThePortIsClosedAfterEveryExchange) {
    for (const auto& behaviour :
         {BootloaderStandIn::AnswersAt({115200}), BootloaderStandIn::Silent(),
          BootloaderStandIn::Replies(std::vector<std::uint8_t>(500, 1))}) {
        BootloaderStandIn board(behaviour);
        // The outcome does not matter here: an answer, silence and a stream of 500 unasked bytes
        // must all end with the port closed.
        Exchange(board.device());
        EXPECT_TRUE(board.WaitUntilClosed());
        // Closed and not left exclusive: anyone can open it again.
        const int again = ::open(board.device().c_str(), O_RDWR | O_NOCTTY | O_CLOEXEC);
        // On a terminal left exclusive, an open without privileges fails with EBUSY.
        EXPECT_GE(again, 0);
        ::close(again);
    }
}

TEST(PosixSerialPorts, APortTheUserMayNotOpenNamesItsGroup) {
    BootloaderStandIn board(BootloaderStandIn::AnswersAt({115200}));
    std::string expectedGroup;
    // Root can give the device to a known group; the child, stripped of its groups, is then
    // outside it. An ordinary user cannot do that and takes every permission away instead, which
    // shuts out even the owner.
    if (::geteuid() == 0) {
        const group* dialout = ::getgrnam("dialout");
        if (!dialout) {
            GTEST_SKIP() << "no group 'dialout' to give the device";
        }
        ASSERT_EQ(::chown(board.device().c_str(), 0, dialout->gr_gid), 0);
        ASSERT_EQ(::chmod(board.device().c_str(), 0660), 0);
        expectedGroup = "dialout";
    } else {
        ASSERT_EQ(::chmod(board.device().c_str(), 0), 0);
        struct stat file {};
        ASSERT_EQ(::stat(board.device().c_str(), &file), 0);
        const group* owner = ::getgrgid(file.st_gid);
        // No group is expected where the device belongs to group 0 or to one without a name.
        expectedGroup = owner && file.st_gid != 0 ? owner->gr_name : "";
    }
    EXPECT_EQ(ExchangeAsUser(board.device()),
              std::make_pair(Outcome::PermissionDenied, expectedGroup));
    EXPECT_TRUE(board.requests().empty());
}

TEST(PosixSerialPorts, APortHeldExclusivelyByAnotherProgramIsBusy) {
    BootloaderStandIn board(BootloaderStandIn::AnswersAt({115200}));
    // Everyone may open the device, so a refusal below can come only from the exclusive hold and
    // not from its permissions.
    ASSERT_EQ(::chmod(board.device().c_str(), 0666), 0);
    const int held = ::open(board.device().c_str(), O_RDWR | O_NOCTTY | O_CLOEXEC);
    ASSERT_GE(held, 0);
    // TIOCEXCL makes further opens fail with EBUSY, except for root, which is why the exchange
    // runs as an ordinary user.
    ASSERT_EQ(::ioctl(held, TIOCEXCL), 0);
    EXPECT_EQ(ExchangeAsUser(board.device()).first, Outcome::Busy);
    EXPECT_TRUE(board.requests().empty());
    ::close(held);
}

}  // namespace
