// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <cstdint>
#include <string>
#include <vector>

#include "support/TempDir.h"

// An Arduino board in the simulator (tests/simboard): an ATmega328P at 16 MHz
// running a real bootloader, its serial port behind a pseudo-terminal. Each
// first open of the device restarts the chip, as DTR does on a real board, so
// that its bootloader answers; the chip keeps what it was flashed with until
// the board stops.
class SimulatedBoard {
public:
    enum class Bootloader {
        Optiboot,    // the Uno's, at 115200 baud
        AtmegaBoot,  // the older boards' (Diecimila, Nano, Pro), at 57600 baud
    };

    // The board's memories as it stopped: the whole flash, the bootloader
    // included, and the EEPROM; empty when it could not report them.
    struct Memories {
        std::vector<std::uint8_t> flash;
        std::vector<std::uint8_t> eeprom;
    };

    // Starts the board and waits until it is ready; a failure to start is a
    // test failure, with device() empty.
    explicit SimulatedBoard(Bootloader bootloader);
    ~SimulatedBoard();
    SimulatedBoard(const SimulatedBoard&) = delete;
    SimulatedBoard& operator=(const SimulatedBoard&) = delete;

    // The pseudo-terminal's slave, "/dev/pts/3".
    const std::string& device() const { return device_; }
    // The speed the bootloader listens at.
    int baud() const;
    // The hex file of the bootloader.
    static std::string BootloaderHex(Bootloader bootloader);

    // Stops the board; its memories.
    Memories Stop();

private:
    Bootloader bootloader_;
    TempDir folder_;
    int pid_ = -1;
    std::string device_;
};

// The flash of an ATmega328P that holds what the hex files place and is
// erased (0xFF) elsewhere; empty when a file cannot be read.
std::vector<std::uint8_t> FlashImage(const std::vector<std::string>& hexFiles);
