// SPDX-License-Identifier: GPL-3.0-or-later
#include "platform/PosixSerialPorts.h"

#include <fcntl.h>
#include <grp.h>
#include <poll.h>
#include <sys/ioctl.h>
#include <sys/stat.h>
#include <termios.h>
#include <unistd.h>

#include <algorithm>
#include <cerrno>
#include <cstdlib>
#include <cstring>
#include <thread>

#include "platform/DeviceAccess.h"
#include "platform/EnumerateComPorts.h"
#include "platform/PortHolders.h"

namespace {

using Outcome = SerialExchange::Outcome;
using Clock = std::chrono::steady_clock;

// The group a device belongs to, for the advice to join it; empty for root
// (no one should join that) or when the group has no name.
std::string DeviceGroup(const std::string& device) {
    struct stat file {};
    if (::stat(device.c_str(), &file) != 0 || file.st_gid == 0) {
        return {};
    }
    group entry{};
    group* found = nullptr;
    char buffer[4096];
    if (::getgrgid_r(file.st_gid, &entry, buffer, sizeof buffer, &found) != 0 || !found) {
        return {};
    }
    return found->gr_name;
}

SerialExchange Failure(int error, const std::string& device) {
    SerialExchange failure;
    switch (error) {
        case ENOENT:
        case ENOTDIR:
            failure.outcome = Outcome::Missing;
            break;
        case ENODEV:
        case ENXIO:
        case EIO:
            failure.outcome = Outcome::Vanished;
            break;
        case EACCES:
        case EPERM:
            failure.outcome = Outcome::PermissionDenied;
            failure.group = DeviceGroup(device);
            break;
        case EBUSY:
            failure.outcome = Outcome::Busy;
            break;
        case ENOTTY:
        case EISDIR:
            failure.outcome = Outcome::NotATerminal;
            break;
        default: {
            char buffer[256];
            failure.outcome = Outcome::Failed;
            failure.detail = ::strerror_r(error, buffer, sizeof buffer);
        }
    }
    return failure;
}

SerialExchange WithOutcome(Outcome outcome) {
    SerialExchange exchange;
    exchange.outcome = outcome;
    return exchange;
}

std::optional<speed_t> SpeedOf(int baud) {
    switch (baud) {
        case 9600:
            return B9600;
        case 19200:
            return B19200;
        case 38400:
            return B38400;
        case 57600:
            return B57600;
        case 115200:
            return B115200;
        case 230400:
            return B230400;
        default:
            return std::nullopt;
    }
}

// The kernel may let poll() oversleep by a thousandth of its time-out (5 ms
// of the read time-out); waits no longer than this keep that to 0.1 ms.
constexpr std::chrono::milliseconds kLongestPoll{100};

// Waits until the descriptor is ready for the events or the deadline has
// passed: the events that happened, 0 at the deadline, -1 on an error.
int WaitUntil(int fd, short events, Clock::time_point deadline) {
    for (;;) {
        const auto left = std::chrono::ceil<std::chrono::milliseconds>(deadline - Clock::now());
        const auto wait = std::clamp(left, std::chrono::milliseconds(0), kLongestPoll);
        pollfd ready{fd, events, 0};
        const int count = ::poll(&ready, 1, static_cast<int>(wait.count()));
        if (count > 0) {
            return ready.revents;
        }
        if (count == 0) {
            if (Clock::now() >= deadline) {
                return 0;
            }
            continue;
        }
        if (errno != EINTR) {
            return -1;
        }
    }
}

// One open of a serial device, closed with the object.
class Line {
public:
    Line() = default;
    ~Line() { Close(); }
    Line(const Line&) = delete;
    Line& operator=(const Line&) = delete;

    // Opens the device exclusively and sets the line: raw, 8 data bits, no
    // parity, one stop bit at the speed, DTR dropped on the last close, the
    // other settings as the device reports them. False with the failure set.
    bool Open(const std::string& device, speed_t speed, SerialExchange& failure);

    // Sends the bytes within the time-out.
    bool Send(std::span<const std::uint8_t> bytes, std::chrono::milliseconds timeout,
              const std::string& device, SerialExchange& failure);

    // Reads at most length bytes, each within the time-out; the bytes read, or
    // the failure that ended the reading.
    SerialExchange Receive(std::size_t length, std::chrono::milliseconds timeout,
                           const std::string& device);

private:
    void Close();

    int fd_ = -1;
    bool exclusive_ = false;
};

bool Line::Open(const std::string& device, speed_t speed, SerialExchange& failure) {
    fd_ = ::open(device.c_str(), O_RDWR | O_NOCTTY | O_NONBLOCK | O_CLOEXEC);
    if (fd_ < 0) {
        failure = Failure(errno, device);
        return false;
    }
    // Only a terminal is ever configured or written to.
    struct stat file {};
    if (::fstat(fd_, &file) != 0 || !S_ISCHR(file.st_mode)) {
        failure = WithOutcome(Outcome::NotATerminal);
        return false;
    }
    if (::ioctl(fd_, TIOCEXCL) != 0) {
        failure = Failure(errno, device);
        return false;
    }
    exclusive_ = true;
    termios settings{};
    if (::tcgetattr(fd_, &settings) != 0) {
        failure = Failure(errno, device);
        return false;
    }
    ::cfmakeraw(&settings);
    settings.c_cflag &= ~CSTOPB;
    settings.c_cflag |= CREAD | HUPCL;
    settings.c_cc[VMIN] = 0;
    settings.c_cc[VTIME] = 0;
    if (::cfsetispeed(&settings, speed) != 0 || ::cfsetospeed(&settings, speed) != 0 ||
        ::tcsetattr(fd_, TCSANOW, &settings) != 0) {
        failure = Failure(errno, device);
        return false;
    }
    // A pseudo-terminal has no modem lines to raise.
    int lines = TIOCM_DTR | TIOCM_RTS;
    (void)::ioctl(fd_, TIOCMBIS, &lines);
    return true;
}

bool Line::Send(std::span<const std::uint8_t> bytes, std::chrono::milliseconds timeout,
                const std::string& device, SerialExchange& failure) {
    const Clock::time_point deadline = Clock::now() + timeout;
    std::size_t sent = 0;
    while (sent < bytes.size()) {
        const ssize_t count = ::write(fd_, bytes.data() + sent, bytes.size() - sent);
        if (count > 0) {
            sent += static_cast<std::size_t>(count);
            continue;
        }
        if (count < 0 && errno == EINTR) {
            continue;
        }
        if (count < 0 && errno != EAGAIN) {
            failure = Failure(errno, device);
            return false;
        }
        const int ready = WaitUntil(fd_, POLLOUT, deadline);
        if (ready == 0) {
            failure = WithOutcome(Outcome::NotSent);
            return false;
        }
        if (ready < 0 || !(ready & POLLOUT)) {
            failure = ready < 0 ? Failure(errno, device) : WithOutcome(Outcome::Vanished);
            return false;
        }
    }
    return true;
}

SerialExchange Line::Receive(std::size_t length, std::chrono::milliseconds timeout,
                             const std::string& device) {
    SerialExchange received = WithOutcome(Outcome::Exchanged);
    while (received.reply.size() < length) {
        const Clock::time_point deadline = Clock::now() + timeout;
        for (;;) {
            const int ready = WaitUntil(fd_, POLLIN, deadline);
            if (ready == 0) {
                return received;
            }
            if (ready < 0) {
                return Failure(errno, device);
            }
            std::uint8_t byte = 0;
            const ssize_t count = ::read(fd_, &byte, 1);
            if (count == 1) {
                received.reply.push_back(byte);
                break;
            }
            if (count == 0) {
                return WithOutcome(Outcome::Vanished);
            }
            if (errno != EAGAIN && errno != EINTR) {
                return Failure(errno, device);
            }
        }
    }
    return received;
}

void Line::Close() {
    if (fd_ < 0) {
        return;
    }
    if (exclusive_) {
        // Nothing unsent holds up the close, and the exclusive hold does not
        // outlive it where another open keeps the terminal alive.
        ::tcflush(fd_, TCIOFLUSH);
        ::ioctl(fd_, TIOCNXCL);
    }
    ::close(fd_);
    fd_ = -1;
    exclusive_ = false;
}

}  // namespace

PosixSerialPorts::PosixSerialPorts(std::optional<std::string> portList, ProbeTiming timing,
                                   SystemRoots roots)
    : portList_(std::move(portList)), timing_(timing), roots_(std::move(roots)) {}

std::optional<std::string> PosixSerialPorts::PortListFromEnvironment() {
    const char* value = std::getenv("TWGEN_SERIAL_PORTS");
    if (!value || !*value) {
        return std::nullopt;
    }
    return value;
}

std::optional<std::vector<std::string>> PosixSerialPorts::ListDevices() {
    if (!portList_) {
        return EnumerateComPorts(roots_.sys, roots_.dev);
    }
    std::vector<std::string> devices;
    std::size_t start = 0;
    while (start <= portList_->size()) {
        const std::size_t end = std::min(portList_->find(':', start), portList_->size());
        if (end > start) {
            devices.push_back(portList_->substr(start, end - start));
        }
        start = end + 1;
    }
    return devices;
}

SerialExchange PosixSerialPorts::Exchange(const std::string& device, int baud,
                                          std::span<const std::uint8_t> request,
                                          std::size_t replyLength) {
    const SerialRequest only{request, replyLength};
    return Session(device, baud, {&only, 1});
}

SerialExchange PosixSerialPorts::Session(const std::string& device, int baud,
                                         std::span<const SerialRequest> requests) {
    const std::optional<speed_t> speed = SpeedOf(baud);
    if (!speed) {
        return Failure(EINVAL, device);
    }
    SerialExchange failure;
    {
        // The first open and close restart the board.
        Line restart;
        if (!restart.Open(device, *speed, failure)) {
            return failure;
        }
    }
    Line line;
    if (!line.Open(device, *speed, failure)) {
        return failure;
    }
    std::this_thread::sleep_for(timing_.settle);
    SerialExchange session = WithOutcome(Outcome::Exchanged);
    for (const SerialRequest& request : requests) {
        if (!line.Send(request.bytes, timing_.readTimeout, device, failure)) {
            return failure;
        }
        SerialExchange reply = line.Receive(request.replyLength, timing_.readTimeout, device);
        if (reply.outcome != Outcome::Exchanged) {
            return reply;
        }
        session.reply.insert(session.reply.end(), reply.reply.begin(), reply.reply.end());
        if (reply.reply.size() < request.replyLength) {
            break;
        }
    }
    return session;
}

std::vector<PortHolder> PosixSerialPorts::Holders(const std::string& device) {
    return FindPortHolders(roots_.proc, device);
}

PortAccess PosixSerialPorts::Access(const std::string& device) {
    return DeviceAccessFor(device, UserIdentity::OfThisProcess());
}
