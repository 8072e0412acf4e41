// SPDX-License-Identifier: GPL-3.0-or-later
// A simulated Arduino board for the upload tests: an ATmega328P running a
// bootloader, its serial port behind a pseudo-terminal. Opening the terminal
// restarts the chip, as the DTR line does on a real board.
//
//   simboard --bootloader FILE.hex [--flash-out FILE] [--eeprom-out FILE]
//
// Prints the terminal's path on a line of its own once the board is ready.
// On SIGTERM, SIGINT or SIGHUP it writes the whole flash and the EEPROM, as
// raw bytes, to the files named and exits with 0.
//
// The chip runs in step with the wall clock while the port is open and for
// two simulated seconds after its last close (so that a program just
// uploaded gets to run), and not at all otherwise. Bytes pass only while both
// sides use about the same speed, as on a real line. A stop while the port is
// closed first lets the chip finish those two seconds, at full speed, since
// no one is there to see the time pass: the memories are then those of a
// board that was left alone. The board keeps the terminal open itself, so it
// is among the device's holders whenever a client looks.

#include <fcntl.h>
#include <poll.h>
#include <signal.h>
#include <stdlib.h>
#include <sys/inotify.h>
#include <termios.h>
#include <unistd.h>

#include <algorithm>
#include <cerrno>
#include <chrono>
#include <cstdio>
#include <cstring>
#include <fstream>
#include <stdexcept>
#include <string>
#include <vector>

#include "SimulatedChip.h"

namespace {

using Clock = std::chrono::steady_clock;

// About a millisecond of the chip at a time between looks at the terminal.
constexpr std::uint64_t kSlice = SimulatedChip::kFrequency / 1000;
constexpr std::uint64_t kRunOn = 2 * std::uint64_t{SimulatedChip::kFrequency};
// How far the chip may fall behind the wall clock before it stops catching up.
constexpr auto kMaxLag = std::chrono::milliseconds(50);

struct Options {
    std::string bootloader;
    std::string flashOut;
    std::string eepromOut;
};

int stopPipe[2] = {-1, -1};

void OnStopSignal(int) {
    const char stop = 0;
    (void)!::write(stopPipe[1], &stop, 1);
}

[[noreturn]] void Fail(const std::string& what) {
    std::fprintf(stderr, "simboard: %s\n", what.c_str());
    std::exit(1);
}

Options ParseOptions(int argc, char** argv) {
    Options options;
    for (int at = 1; at < argc; ++at) {
        const std::string name = argv[at];
        if (at + 1 == argc) {
            Fail("no value for " + name);
        }
        const std::string value = argv[++at];
        if (name == "--bootloader") {
            options.bootloader = value;
        } else if (name == "--flash-out") {
            options.flashOut = value;
        } else if (name == "--eeprom-out") {
            options.eepromOut = value;
        } else {
            Fail("unknown option " + name);
        }
    }
    if (options.bootloader.empty()) {
        Fail("usage: simboard --bootloader FILE.hex [--flash-out FILE] [--eeprom-out FILE]");
    }
    return options;
}

double BaudOf(speed_t speed) {
    switch (speed) {
        case B9600:
            return 9600;
        case B19200:
            return 19200;
        case B38400:
            return 38400;
        case B57600:
            return 57600;
        case B115200:
            return 115200;
        case B230400:
            return 230400;
        default:
            return 0;
    }
}

// The speed the client set the line to (the slave's, which the master sees);
// 0 when it is none the board knows.
double LineBaud(int master) {
    termios line{};
    return ::tcgetattr(master, &line) == 0 ? BaudOf(::cfgetospeed(&line)) : 0;
}

void WriteBytes(const std::string& path, const std::vector<std::uint8_t>& bytes) {
    if (path.empty()) {
        return;
    }
    std::ofstream out(path, std::ios::binary | std::ios::trunc);
    out.write(reinterpret_cast<const char*>(bytes.data()),
              static_cast<std::streamsize>(bytes.size()));
    if (!out.flush()) {
        Fail("cannot write " + path);
    }
}

// Reads all the terminal holds; the bytes, empty when there are none.
std::vector<std::uint8_t> ReadAll(int master) {
    std::vector<std::uint8_t> bytes;
    std::uint8_t buffer[4096];
    for (;;) {
        const ssize_t count = ::read(master, buffer, sizeof buffer);
        if (count <= 0) {
            return bytes;
        }
        bytes.insert(bytes.end(), buffer, buffer + count);
    }
}

void WriteAll(int master, const std::vector<std::uint8_t>& bytes) {
    std::size_t sent = 0;
    while (sent < bytes.size()) {
        const ssize_t count = ::write(master, bytes.data() + sent, bytes.size() - sent);
        if (count <= 0) {
            // No one reads: the rest is lost, as on a line.
            return;
        }
        sent += static_cast<std::size_t>(count);
    }
}

class Board {
public:
    explicit Board(SimulatedChip& chip) : chip_(chip) {}

    // Opens the terminal and watches its opens and closes; the slave's path.
    std::string Open();
    // Runs until a stop signal.
    void Run();
    // Runs out the time after the last close, if the port is closed.
    void Settle();

private:
    void CountOpens();

    SimulatedChip& chip_;
    int master_ = -1;
    int slave_ = -1;
    int watch_ = -1;
    int openNow_ = 0;
    std::uint64_t runOnLeft_ = 0;
};

std::string Board::Open() {
    master_ = ::posix_openpt(O_RDWR | O_NOCTTY | O_NONBLOCK | O_CLOEXEC);
    char slave[128];
    if (master_ < 0 || ::grantpt(master_) != 0 || ::unlockpt(master_) != 0 ||
        ::ptsname_r(master_, slave, sizeof slave) != 0) {
        Fail(std::string("no pseudo-terminal: ") + std::strerror(errno));
    }
    // The board keeps the slave open itself, so that it can flush what a
    // client left unread when it closes: a real serial port forgets it then,
    // a pseudo-terminal would hand it to the next client. Opened before the
    // watch starts, this open is not counted.
    slave_ = ::open(slave, O_RDWR | O_NOCTTY | O_NONBLOCK | O_CLOEXEC);
    if (slave_ < 0) {
        Fail(std::string("cannot open the terminal: ") + std::strerror(errno));
    }
    // A client that does not set the line up still gets a raw one, with no
    // echo of the chip's bytes back to it.
    termios line{};
    ::tcgetattr(slave_, &line);
    ::cfmakeraw(&line);
    ::tcsetattr(slave_, TCSANOW, &line);
    watch_ = ::inotify_init1(IN_NONBLOCK | IN_CLOEXEC);
    if (watch_ < 0 || ::inotify_add_watch(watch_, slave, IN_OPEN | IN_CLOSE) < 0) {
        Fail(std::string("cannot watch the terminal: ") + std::strerror(errno));
    }
    return slave;
}

void Board::Run() {
    Clock::time_point origin = Clock::now();
    std::uint64_t simulated = 0;
    bool wasRunning = false;
    for (;;) {
        const bool running = !chip_.Stopped() && (openNow_ > 0 || runOnLeft_ > 0);
        int timeout = -1;
        if (running) {
            if (!wasRunning) {
                origin = Clock::now();
                simulated = 0;
            }
            const std::uint64_t passed = chip_.Run(kSlice);
            simulated += passed;
            if (openNow_ == 0) {
                runOnLeft_ -= std::min(runOnLeft_, passed);
            }
            std::vector<std::uint8_t> sent = chip_.TakeSent();
            if (openNow_ > 0 && !sent.empty() && chip_.PortSetTo(LineBaud(master_))) {
                WriteAll(master_, sent);
            }
            const Clock::time_point due =
                origin +
                std::chrono::nanoseconds(simulated * 1'000'000'000 / SimulatedChip::kFrequency);
            const Clock::time_point now = Clock::now();
            if (now - due > kMaxLag) {
                origin += now - due - kMaxLag;
            }
            timeout = due > now
                          ? static_cast<int>(
                                std::chrono::ceil<std::chrono::milliseconds>(due - now).count())
                          : 0;
        }
        wasRunning = running;

        pollfd ready[3] = {{stopPipe[0], POLLIN, 0}, {watch_, POLLIN, 0}, {-1, POLLIN, 0}};
        if (openNow_ > 0) {
            ready[2].fd = master_;
        }
        if (::poll(ready, 3, timeout) < 0) {
            continue;
        }
        if (ready[0].revents) {
            // A client that ended just before the stop has closed the port.
            CountOpens();
            return;
        }
        if (ready[1].revents) {
            CountOpens();
        }
        if (openNow_ > 0 && (ready[2].revents & POLLIN)) {
            const std::vector<std::uint8_t> received = ReadAll(master_);
            if (!chip_.Stopped()) {
                chip_.Receive(received, LineBaud(master_));
            }
        }
    }
}

void Board::Settle() {
    while (openNow_ == 0 && runOnLeft_ > 0 && !chip_.Stopped()) {
        const std::uint64_t passed = chip_.Run(std::min(runOnLeft_, 100 * kSlice));
        if (passed == 0) {
            return;
        }
        runOnLeft_ -= std::min(runOnLeft_, passed);
    }
}

void Board::CountOpens() {
    std::vector<std::uint32_t> events;
    alignas(inotify_event) char buffer[4096];
    for (;;) {
        const ssize_t count = ::read(watch_, buffer, sizeof buffer);
        if (count <= 0) {
            break;
        }
        for (char* at = buffer; at < buffer + count;) {
            const auto* event = reinterpret_cast<const inotify_event*>(at);
            events.push_back(event->mask);
            at += sizeof(inotify_event) + event->len;
        }
    }
    for (auto event = events.begin(); event != events.end(); ++event) {
        if (*event & IN_OPEN && openNow_++ == 0) {
            // The first open raises DTR, which pulses the reset pin.
            chip_.ResetByPin();
        }
        if (*event & IN_CLOSE && openNow_ > 0 && --openNow_ == 0) {
            // What the last client left unread goes with it; so does what it
            // left unsent, unless a new client has opened the port since and
            // may have sent it.
            ::tcflush(slave_, TCIFLUSH);
            if (std::none_of(event, events.end(),
                             [](std::uint32_t later) { return (later & IN_OPEN) != 0; })) {
                ReadAll(master_);
            }
            runOnLeft_ = kRunOn;
        }
    }
}

}  // namespace

int main(int argc, char** argv) {
    const Options options = ParseOptions(argc, argv);
    if (::pipe2(stopPipe, O_CLOEXEC | O_NONBLOCK) != 0) {
        Fail("no pipe");
    }
    struct sigaction stop {};
    stop.sa_handler = OnStopSignal;
    for (const int signal : {SIGTERM, SIGINT, SIGHUP}) {
        ::sigaction(signal, &stop, nullptr);
    }
    ::signal(SIGPIPE, SIG_IGN);

    try {
        SimulatedChip chip(options.bootloader);
        Board board(chip);
        std::printf("%s\n", board.Open().c_str());
        std::fflush(stdout);
        board.Run();
        board.Settle();
        WriteBytes(options.flashOut, chip.Flash());
        WriteBytes(options.eepromOut, chip.Eeprom());
    } catch (const std::exception& error) {
        Fail(error.what());
    }
    return 0;
}
