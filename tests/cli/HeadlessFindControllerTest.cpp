// SPDX-License-Identifier: GPL-3.0-or-later
#include "cli/HeadlessFindController.h"

#include <fcntl.h>
#include <signal.h>
#include <sys/wait.h>
#include <unistd.h>

#include <filesystem>
#include <future>
#include <sstream>

#include <gtest/gtest.h>

#include "support/BootloaderStandIn.h"
#include "support/FakeSerialPorts.h"
#include "support/TwgenHome.h"

namespace {

struct Outcome {
    int status;
    std::string out;
    std::string err;
};

Outcome FindWith(FakeSerialPorts& ports, const std::atomic<bool>& stop) {
    std::ostringstream out;
    std::ostringstream err;
    const int status = RunFindControllerHeadless(ports, stop, out, err);
    return {status, out.str(), err.str()};
}

Outcome Find(FakeSerialPorts& ports) {
    const std::atomic<bool> stop{false};
    return FindWith(ports, stop);
}

TEST(HeadlessFindController, ListsThePortsInTheSystemsOrderAndSaysWhyNone) {
    FakeSerialPorts ports;
    ports.SetDevices({"/dev/ttyUSB0", "/dev/ttyACM0", "/dev/ttyS4"});
    ports.AnswerSync("/dev/ttyACM0", 57600);
    ports.SetExchange("/dev/ttyS4", 115200, Failed(SerialExchange::Outcome::PermissionDenied));
    ports.SetExchange("/dev/ttyS4", 57600, Failed(SerialExchange::Outcome::PermissionDenied));
    const Outcome run = Find(ports);
    EXPECT_EQ(run.status, 0);
    EXPECT_EQ(run.out,
              "ttyUSB0 - None\n"
              "ttyACM0 - Tidewarden Controller (Legacy)\n"
              "ttyS4 - None\n");
    EXPECT_EQ(run.err,
              "Testing ttyUSB0 ...\n"
              "Testing ttyACM0 ...\n"
              "Testing ttyS4 ...\n"
              "Done\n"
              "ttyUSB0 - None: No answer at 115200 or 57600 baud\n"
              "ttyS4 - None: Permission denied\n");
}

TEST(HeadlessFindController, NoControllerOrNoPortExitsWithOne) {
    FakeSerialPorts silent;
    silent.SetDevices({"/dev/ttyUSB0"});
    const Outcome none = Find(silent);
    EXPECT_EQ(none.status, 1);
    EXPECT_EQ(none.out, "ttyUSB0 - None\n");

    FakeSerialPorts empty;
    const Outcome noPort = Find(empty);
    EXPECT_EQ(noPort.status, 1);
    EXPECT_EQ(noPort.out, "");
    EXPECT_EQ(noPort.err, "twgen: No serial ports on this computer\n");

    FakeSerialPorts unreadable;
    unreadable.SetLists({std::vector<std::string>{"/dev/ttyUSB0"}, std::nullopt});
    const Outcome error = Find(unreadable);
    EXPECT_EQ(error.status, 1);
    EXPECT_EQ(error.out, "");
    EXPECT_EQ(error.err, "twgen: Error getting the list of serial ports\n");
}

TEST(HeadlessFindController, AStopEndsTheRunAfterTheAttemptsUnderWay) {
    FakeSerialPorts ports;
    ports.SetDevices({"/dev/ttyUSB0", "/dev/ttyACM0"});
    ports.AnswerSync("/dev/ttyACM0", 115200);
    ports.Hold();
    std::atomic<bool> stop{false};
    std::future<Outcome> run =
        std::async(std::launch::async, [&] { return FindWith(ports, stop); });
    // Both ports are tested at once.
    ASSERT_TRUE(ports.WaitForExchanges(2));
    stop = true;
    ports.Release();
    const Outcome stopped = run.get();
    EXPECT_EQ(stopped.status, 130);
    EXPECT_EQ(stopped.out, "");
    EXPECT_EQ(stopped.err, "Testing ttyUSB0 ...\nTesting ttyACM0 ...\ntwgen: stopped\n");
    EXPECT_EQ(ports.exchanges().size(), 2u) << "no port went on at 57600 baud";
}

// The real program over pseudo-terminals, with its real waits.
class FindControllerProgram : public ::testing::Test {
protected:
    ProgramResult Run(const std::string& portList,
                      std::vector<std::string> arguments = {"--find-controller"}) {
        return RunProgram(TWGEN_EXECUTABLE, arguments,
                          {{"HOME", home.path()},
                           {"XDG_CONFIG_HOME", home / ".config"},
                           {"PATH", home / "bin"},
                           {"TWGEN_SERIAL_PORTS", portList}});
    }

    TwgenHome home;
};

TEST_F(FindControllerProgram, FoundControllerExitsWithZero) {
    BootloaderStandIn other(BootloaderStandIn::Replies({0x00, 0x00}));
    BootloaderStandIn board(BootloaderStandIn::AnswersAt({115200}));
    const ProgramResult result = Run(other.device() + ":" + board.device());
    EXPECT_EQ(result.status, 0);
    EXPECT_EQ(result.out, other.name() + " - None\n" + board.name() + " - Tidewarden Controller\n");
    EXPECT_EQ(result.err, "Testing " + other.name() + " ...\nTesting " + board.name() +
                              " ...\nDone\n" + other.name() +
                              " - None: An answer that is not the bootloader's sync reply at "
                              "115200 or 57600 baud (received 00 00)\n");
    EXPECT_FALSE(std::filesystem::exists(home / ".config/Brackwater"));
}

TEST_F(FindControllerProgram, NoControllerExitsWithOne) {
    BootloaderStandIn board(BootloaderStandIn::Replies({0x14, 0x15}));
    const ProgramResult result = Run(board.device() + ":" + home / "no-such-port");
    EXPECT_EQ(result.status, 1);
    EXPECT_EQ(result.out, board.name() + " - None\n" + (home / "no-such-port") + " - None\n");
    EXPECT_NE(result.err.find(home / "no-such-port" + " - None: There is no such device\n"),
              std::string::npos)
        << result.err;
}

TEST_F(FindControllerProgram, NoPortAndUsageErrors) {
    const ProgramResult none = Run(":");
    EXPECT_EQ(none.status, 1);
    EXPECT_EQ(none.out, "");
    EXPECT_EQ(none.err, "twgen: No serial ports on this computer\n");

    const ProgramResult both = Run(":", {"--find-controller", "--generate", "features"});
    EXPECT_EQ(both.status, 2);
    EXPECT_EQ(both.err,
              "twgen: --generate and --find-controller cannot be given together\n"
              "Try 'twgen --help'.\n");
    const ProgramResult help = Run(":", {"--help"});
    EXPECT_NE(help.out.find("--find-controller"), std::string::npos);
    EXPECT_NE(help.out.find("TWGEN_SERIAL_PORTS"), std::string::npos);
}

TEST_F(FindControllerProgram, CtrlCStopsAfterTheAttemptsUnderWay) {
    BootloaderStandIn first(BootloaderStandIn::Replies({0x00, 0x00}));
    BootloaderStandIn second(BootloaderStandIn::Silent());
    int errPipe[2];
    ASSERT_EQ(::pipe2(errPipe, O_CLOEXEC), 0);
    const std::string out = home / "out";
    const pid_t child = ::fork();
    if (child == 0) {
        ::setenv("HOME", home.path().c_str(), 1);
        ::setenv("TWGEN_SERIAL_PORTS", (first.device() + ":" + second.device()).c_str(), 1);
        const int outFd = ::open(out.c_str(), O_WRONLY | O_CREAT | O_TRUNC, 0600);
        ::dup2(outFd, 1);
        ::dup2(errPipe[1], 2);
        ::execl(TWGEN_EXECUTABLE, TWGEN_EXECUTABLE, "--find-controller", nullptr);
        ::_exit(127);
    }
    ::close(errPipe[1]);
    const std::string started =
        "Testing " + first.name() + " ...\nTesting " + second.name() + " ...\n";
    std::string err;
    char buffer[256];
    for (ssize_t count;
         err.size() < started.size() && (count = ::read(errPipe[0], buffer, sizeof buffer)) > 0;) {
        err.append(buffer, static_cast<std::size_t>(count));
    }
    ASSERT_EQ(err, started);
    // A status line comes before the check for a stop, so a Ctrl-C now could
    // still come before an attempt: wait until both ports are opened.
    EXPECT_TRUE(first.WaitUntilOpened()) << "the first port's attempt began";
    EXPECT_TRUE(second.WaitUntilOpened()) << "the second port's attempt began";
    ::kill(child, SIGINT);
    for (ssize_t count; (count = ::read(errPipe[0], buffer, sizeof buffer)) > 0;) {
        err.append(buffer, static_cast<std::size_t>(count));
    }
    ::close(errPipe[0]);
    int status = 0;
    ASSERT_EQ(::waitpid(child, &status, 0), child);
    ASSERT_TRUE(WIFEXITED(status));
    EXPECT_EQ(WEXITSTATUS(status), 130);
    EXPECT_EQ(err, started + "twgen: stopped\n");
    EXPECT_EQ(ReadFile(out), "");
    // Each attempt under way ended; neither port went on at 57600 baud.
    EXPECT_EQ(first.requests(), std::vector<int>{115200});
    EXPECT_EQ(second.requests(), std::vector<int>{115200});
    EXPECT_TRUE(first.WaitUntilClosed());
    EXPECT_TRUE(second.WaitUntilClosed());
}

}  // namespace
