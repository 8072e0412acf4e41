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

// Tests the search for a controller, first by calling RunFindControllerHeadless over fake ports
// and then by running the built program over pseudo-terminals. Results go to standard output, one
// line per port in list order; progress and the reasons for a None go to standard error. The exit
// status is 0 when a controller is found, 1 when there is none or no port, 2 for a wrong command
// line and 130 after a stop. The stop tests depend on order: both ports must be under way before
// the stop or signal is sent.
struct Outcome {
    int status;
    std::string out;
    std::string err;
};

// stop is passed on by reference, so another thread can set it while the search runs. The streams
// are local, which gives each call an output of its own.
Outcome FindWith(FakeSerialPorts& ports, const std::atomic<bool>& stop) {
    std::ostringstream out;
    std::ostringstream err;
    const int status = RunFindControllerHeadless(ports, stop, out, err);
    return {status, out.str(), err.str()};
}

Outcome Find(FakeSerialPorts& ports) {
    // This flag stays false, so the search runs to its end.
    const std::atomic<bool> stop{false};
    return FindWith(ports, stop);
}

TEST(HeadlessFindController, ListsThePortsInTheSystemsOrderAndSaysWhyNone) {
    FakeSerialPorts ports;
    ports.SetDevices({"/dev/ttyUSB0", "/dev/ttyACM0", "/dev/ttyS4"});
    // An answer at 57600 is what makes the port a Legacy controller in the list.
    ports.AnswerSync("/dev/ttyACM0", 57600);
    // A port that fails at the first speed is tried at the second, so both need the same failure
    // for the reason to be Permission denied.
    ports.SetExchange("/dev/ttyS4", 115200, Failed(SerialExchange::Outcome::PermissionDenied));
    ports.SetExchange("/dev/ttyS4", 57600, Failed(SerialExchange::Outcome::PermissionDenied));
    const Outcome run = Find(ports);
    EXPECT_EQ(run.status, 0);
    EXPECT_EQ(run.out,
              "ttyUSB0 - None\n"
              "ttyACM0 - Tidewarden Controller (Legacy)\n"
              "ttyS4 - None\n");
    // The reasons come after Done, and just for the ports without a controller.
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
    // A nullopt list means that listing the ports failed, as opposed to the empty list above. It
    // gets its own message, and no port is tested.
    unreadable.SetLists({std::vector<std::string>{"/dev/ttyUSB0"}, std::nullopt});
    const Outcome error = Find(unreadable);
    EXPECT_EQ(error.status, 1);
    EXPECT_EQ(error.out, "");
    EXPECT_EQ(error.err, "twgen: Error getting the list of serial ports\n");
}

TEST(HeadlessFindController, AStopEndsTheRunAfterTheAttemptsUnderWay) {
    FakeSerialPorts ports;
    ports.SetDevices({"/dev/ttyUSB0", "/dev/ttyACM0"});
    // This port would answer, yet the stopped run lists nothing: results are not printed once a
    // stop is set.
    ports.AnswerSync("/dev/ttyACM0", 115200);
    // Has to come before the run starts, so that both exchanges are still open when the stop is
    // set.
    ports.Hold();
    std::atomic<bool> stop{false};
    // launch::async puts the search on a thread of its own. A deferred run would not start until
    // get, and the wait below would have nothing to wait for.
    std::future<Outcome> run =
        std::async(std::launch::async, [&] { return FindWith(ports, stop); });
    // Both ports are tested at once.
    ASSERT_TRUE(ports.WaitForExchanges(2));
    // The stop must be set before the ports are released; otherwise the silent port could already
    // go on to its second speed.
    stop = true;
    ports.Release();
    const Outcome stopped = run.get();
    // 130 is 128 plus 2, the number of SIGINT, as a shell reports a program ended by Ctrl+C.
    EXPECT_EQ(stopped.status, 130);
    EXPECT_EQ(stopped.out, "");
    EXPECT_EQ(stopped.err, "Testing ttyUSB0 ...\nTesting ttyACM0 ...\ntwgen: stopped\n");
    EXPECT_EQ(ports.exchanges().size(), 2u) << "no port went on at 57600 baud";
}

// The real program over pseudo-terminals, with its real waits.
class FindControllerProgram : public ::testing::Test {
protected:
    // portList holds device paths with a colon between them.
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
    // This port answers with the wrong bytes, which is reported apart from silence, with the bytes
    // received.
    BootloaderStandIn other(BootloaderStandIn::Replies({0x00, 0x00}));
    BootloaderStandIn board(BootloaderStandIn::AnswersAt({115200}));
    const ProgramResult result = Run(other.device() + ":" + board.device());
    EXPECT_EQ(result.status, 0);
    EXPECT_EQ(result.out, other.name() + " - None\n" + board.name() + " - Tidewarden Controller\n");
    EXPECT_EQ(result.err, "Testing " + other.name() + " ...\nTesting " + board.name() +
                              " ...\nDone\n" + other.name() +
                              " - None: An answer that is not the bootloader's sync reply at "
                              "115200 or 57600 baud (received 00 00)\n");
    // Searching must not create the settings folder.
    EXPECT_FALSE(std::filesystem::exists(home / ".config/Brackwater"));
}

TEST_F(FindControllerProgram, NoControllerExitsWithOne) {
    BootloaderStandIn board(BootloaderStandIn::Replies({0x14, 0x15}));
    // The slash binds tighter than the plus, so the path is built before it is joined on.
    const ProgramResult result = Run(board.device() + ":" + home / "no-such-port");
    EXPECT_EQ(result.status, 1);
    EXPECT_EQ(result.out, board.name() + " - None\n" + (home / "no-such-port") + " - None\n");
    EXPECT_NE(result.err.find(home / "no-such-port" + " - None: There is no such device\n"),
              std::string::npos)
        << result.err;
}

TEST_F(FindControllerProgram, NoPortAndUsageErrors) {
    // A lone colon is a list without a name in it, so no port of the machine is tested.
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

// twgen --find-controller over two silent ports, started and waited for
// until both ports are opened, so that a signal sent now comes while each
// attempt is under way. Both are silent so that each attempt lasts its whole
// time-out: a port that answered at once could end its first attempt before
// a slow machine has opened the other port.
class InterruptedFindController {
public:
    // Forks the program with its standard error on a pipe and returns once both ports have been
    // opened. After the fork the parent closes its copy of the write end; while that stayed open,
    // the read in Wait would not come to an end.
    explicit InterruptedFindController(const TwgenHome& home) : out_(home / "out") {
        // With O_CLOEXEC the child's own pipe ends close at exec. The copy that dup2 puts on
        // descriptor 2 does not carry the flag, so it stays open for the program.
        EXPECT_EQ(::pipe2(errPipe_, O_CLOEXEC), 0);
        // The branch for 0 runs in the child and does not return to the test: it becomes the
        // program, or ends with 127 if exec fails. _exit skips the exit handlers copied from the
        // test process.
        child_ = ::fork();
        if (child_ == 0) {
            ::setenv("HOME", home.path().c_str(), 1);
            ::setenv("TWGEN_SERIAL_PORTS", (first.device() + ":" + second.device()).c_str(), 1);
            // With standard output in a file, the parent has a single pipe to read and the child
            // cannot block on a second one.
            const int outFd = ::open(out_.c_str(), O_WRONLY | O_CREAT | O_TRUNC, 0600);
            ::dup2(outFd, 1);
            ::dup2(errPipe_[1], 2);
            ::execl(TWGEN_EXECUTABLE, TWGEN_EXECUTABLE, "--find-controller", nullptr);
            ::_exit(127);
        }
        ::close(errPipe_[1]);
        const std::string started = Started();
        // Reads until the expected length has arrived. A count of 0 or less ends the loop too, so
        // a program that dies early fails the comparison below and does not hang the test.
        for (ssize_t count; err_.size() < started.size() && (count = ReadSome()) > 0;) {
        }
        EXPECT_EQ(err_, started);
        // The Testing lines do not prove that a port is open yet, so the devices themselves are
        // waited for.
        EXPECT_TRUE(first.WaitUntilOpened()) << "the first port's attempt began";
        EXPECT_TRUE(second.WaitUntilOpened()) << "the second port's attempt began";
    }

    // Closes the pipe but does not collect the child; that is done by Wait, which a test has to
    // call once.
    ~InterruptedFindController() { ::close(errPipe_[0]); }

    // The lines follow the order of the ports in TWGEN_SERIAL_PORTS.
    std::string Started() const {
        return "Testing " + first.name() + " ...\nTesting " + second.name() + " ...\n";
    }

    void Signal(int signal) const { ::kill(child_, signal); }

    // Everything on standard error to its end, and how the program ended.
    int Wait() {
        // Reading comes before waitpid: a child blocked on a full pipe would not exit. The read
        // ends when the child's last copy of the write end closes.
        while (ReadSome() > 0) {
        }
        int status = 0;
        EXPECT_EQ(::waitpid(child_, &status, 0), child_);
        // This is the raw status from waitpid, to be taken apart with WIFEXITED, WIFSIGNALED and
        // their kin.
        return status;
    }

    const std::string& err() const { return err_; }
    const std::string& out() const { return out_; }

    BootloaderStandIn first{BootloaderStandIn::Silent()};
    BootloaderStandIn second{BootloaderStandIn::Silent()};

private:
    // Appends what one read returns to err_. The result is 0 at the end of the stream and -1 on an
    // error, and both end the loops that call this.
    ssize_t ReadSome() {
        char buffer[256];
        const ssize_t count = ::read(errPipe_[0], buffer, sizeof buffer);
        if (count > 0) {
            err_.append(buffer, static_cast<std::size_t>(count));
        }
        return count;
    }

    std::string out_;
    int errPipe_[2] = {-1, -1};
    pid_t child_ = -1;
    std::string err_;
};

TEST_F(FindControllerProgram, CtrlCStopsAfterTheAttemptsUnderWay) {
    InterruptedFindController run(home);
    run.Signal(SIGINT);
    const int status = run.Wait();
    // WEXITSTATUS has a meaning just for a normal exit, so that is asserted first. It also shows
    // that the program handled SIGINT and ended by itself.
    ASSERT_TRUE(WIFEXITED(status));
    EXPECT_EQ(WEXITSTATUS(status), 130);
    EXPECT_EQ(run.err(), run.Started() + "twgen: stopped\n");
    EXPECT_EQ(ReadFile(run.out()), "");
    // Each attempt under way ended; neither port went on at 57600 baud.
    EXPECT_EQ(run.first.requests(), std::vector<int>{115200});
    EXPECT_EQ(run.second.requests(), std::vector<int>{115200});
    EXPECT_TRUE(run.first.WaitUntilClosed());
    EXPECT_TRUE(run.second.WaitUntilClosed());
}

// A second signal does not wait for the attempts: the program ends as the
// signal ends it. Two different signals, since a second of the same kind
// could merge with the first; either may be taken first.
TEST_F(FindControllerProgram, ASecondSignalEndsTheProgramAtOnce) {
    InterruptedFindController run(home);
    run.Signal(SIGTERM);
    run.Signal(SIGINT);
    const int status = run.Wait();
    // Ended by the signal, or under ThreadSanitizer, which can hold a raised
    // signal back, with the status a shell gives that end.
    const int signal = WIFSIGNALED(status) ? WTERMSIG(status)
                       : WIFEXITED(status) ? WEXITSTATUS(status) - 128
                                           : 0;
    // An exit status of 130 gives 2, which is SIGINT, and 143 gives 15, which is SIGTERM. An end
    // of neither sort gives 0 and fails.
    EXPECT_TRUE(signal == SIGINT || signal == SIGTERM) << std::hex << status;
    // No "twgen: stopped" line follows, as the program does not get as far as its orderly stop.
    EXPECT_EQ(run.err(), run.Started());
}

}  // namespace
