// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <chrono>
#include <optional>
#include <string>

#include "shell/SerialPorts.h"

// How long an exchange waits.
struct ProbeTiming {
    std::chrono::milliseconds readTimeout{5000};  // for each byte of the reply
    std::chrono::milliseconds settle{1000};       // after the second open, for the board to start
};

// Where the system's views of devices, ttys and processes are mounted.
struct SystemRoots {
    std::string sys = "/sys";
    std::string dev = "/dev";
    std::string proc = "/proc";
};

// The serial ports through termios. The list is the system's real serial
// ports, or the given port list instead (colon-separated device paths, from
// TWGEN_SERIAL_PORTS). An exchange opens the device read-write, without
// becoming its controlling terminal, exclusively; opening raises DTR and the
// last close drops it (HUPCL), which restarts an Arduino-style board into its
// bootloader. A line without modem lines (a pseudo-terminal) is no error. The
// device is always closed before an exchange returns.
class PosixSerialPorts : public SerialPorts {
public:
    explicit PosixSerialPorts(std::optional<std::string> portList, ProbeTiming timing = {},
                              SystemRoots roots = {});

    // The value of TWGEN_SERIAL_PORTS; nothing when it is unset or empty.
    static std::optional<std::string> PortListFromEnvironment();

    std::optional<std::vector<std::string>> ListDevices() override;
    SerialExchange Exchange(const std::string& device, int baud,
                            std::span<const std::uint8_t> request,
                            std::size_t replyLength) override;
    SerialExchange Session(const std::string& device, int baud,
                           std::span<const SerialRequest> requests) override;
    std::vector<PortHolder> Holders(const std::string& device) override;
    PortAccess Access(const std::string& device) override;

private:
    std::optional<std::string> portList_;
    ProbeTiming timing_;
    SystemRoots roots_;
};
