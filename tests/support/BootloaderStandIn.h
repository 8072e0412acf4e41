// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <chrono>
#include <condition_variable>
#include <cstdint>
#include <mutex>
#include <set>
#include <string>
#include <thread>
#include <vector>

// A pseudo-terminal with a stand-in for a board's bootloader on its master
// side, on a thread of its own; the program under test opens the slave side
// as its serial port. Like the real board it answers a Get Sync request
// (0x30 0x20) only just after a restart, that is on the second of the two
// opens of each attempt, and only at the speeds it listens at (the master
// sees the speed the slave set). It can also stay silent, answer other bytes
// or hang up.
class BootloaderStandIn {
public:
    struct Behaviour {
        std::set<int> listensAt;                      // bauds it answers at
        std::vector<std::uint8_t> reply{0x14, 0x10};  // what it answers
        bool hangUpOnRequest = false;                 // closes the line instead
    };

    static Behaviour AnswersAt(std::set<int> bauds);
    static Behaviour Silent() { return AnswersAt({}); }
    static Behaviour Replies(std::vector<std::uint8_t> bytes);
    static Behaviour HangsUp();

    explicit BootloaderStandIn(Behaviour behaviour);
    ~BootloaderStandIn();
    BootloaderStandIn(const BootloaderStandIn&) = delete;
    BootloaderStandIn& operator=(const BootloaderStandIn&) = delete;

    // The slave device's path, "/dev/pts/3", and its name, "pts/3".
    const std::string& device() const { return device_; }
    std::string name() const { return device_.substr(5); }

    // The baud of each request received, in order.
    std::vector<int> requests() const;
    // Waits until the slave has been opened, that is until an attempt is under
    // way; false when that did not happen in time.
    bool WaitUntilOpened(std::chrono::milliseconds timeout = std::chrono::seconds(10)) const;
    // Waits until no one has the slave open; false when that did not happen in time.
    bool WaitUntilClosed(std::chrono::milliseconds timeout = std::chrono::seconds(10)) const;

private:
    void Run();
    void CountOpens();
    void Answer();

    Behaviour behaviour_;
    int master_ = -1;
    int watch_ = -1;
    int wake_[2] = {-1, -1};
    std::string device_;
    mutable std::mutex mutex_;
    mutable std::condition_variable changed_;
    std::vector<int> requests_;
    int opens_ = 0;
    int openNow_ = 0;
    std::vector<std::uint8_t> received_;
    std::thread thread_;
};
