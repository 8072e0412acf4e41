// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <cstdint>
#include <optional>
#include <span>
#include <string>
#include <vector>

// What one exchange on a serial line met.
struct SerialExchange {
    enum class Outcome {
        Exchanged,         // the request went out; reply holds what came back, maybe nothing
        Missing,           // there is no such device
        Vanished,          // the device went away while in use
        PermissionDenied,  // the user may not open the device
        Busy,              // another program holds the device exclusively
        NotATerminal,      // the path is not a serial line
        NotSent,           // the line did not take the request within the time-out
        Failed,            // any other failure; detail has the system's description
    };

    Outcome outcome = Outcome::Failed;
    std::vector<std::uint8_t> reply;
    std::string group;   // with PermissionDenied: the device's group, empty when unknown or root
    std::string detail;  // with Failed
};

// One request of a session with a board, and the length of its reply.
struct SerialRequest {
    std::span<const std::uint8_t> bytes;
    std::size_t replyLength = 0;
};

// A program that has a device open.
struct PortHolder {
    std::string program;  // empty when the system does not tell
    int pid = 0;

    bool operator==(const PortHolder&) const = default;
};

// Whether this user may open a device, told from its permissions alone.
struct PortAccess {
    enum class State {
        Allowed,
        PermissionDenied,
        Missing,  // there is no such device
        Failed,   // its permissions cannot be read; detail has the system's description
    };

    State state = State::Failed;
    std::string group;   // with PermissionDenied: the device's group, empty when unknown or root
    std::string detail;  // with Failed

    bool operator==(const PortAccess&) const = default;
};

// The computer's serial ports and the exchanges the program has with a board
// on them. Exchange, Session and Holders may be called from several threads
// at once, each for a device of its own.
class SerialPorts {
public:
    virtual ~SerialPorts() = default;

    // The device paths of the serial ports, in the order the system lists
    // them; nothing when the list cannot be read.
    virtual std::optional<std::vector<std::string>> ListDevices() = 0;

    // Opens the device exclusively at the baud (raw, 8 data bits, no parity,
    // one stop bit), closes it and opens it again, so that the board on it
    // restarts; waits for the board to come up, sends the request, reads at
    // most replyLength bytes, each within the read time-out, and closes.
    virtual SerialExchange Exchange(const std::string& device, int baud,
                                    std::span<const std::uint8_t> request,
                                    std::size_t replyLength) = 0;

    // As Exchange, with several requests in the one session (opening the
    // port again would restart the board): each request is sent once the
    // reply before it came whole. The reply holds the replies one after
    // another, and ends where one fell short.
    virtual SerialExchange Session(const std::string& device, int baud,
                                   std::span<const SerialRequest> requests) = 0;

    // The programs that have the device open, as far as the system tells.
    virtual std::vector<PortHolder> Holders(const std::string& device) = 0;

    // Whether this user may open the device for reading and writing, from
    // its permissions; the device is not opened, so its board is not reset.
    virtual PortAccess Access(const std::string& device) = 0;
};
