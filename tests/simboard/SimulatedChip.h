// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <cstdint>
#include <deque>
#include <string>
#include <vector>

struct avr_irq_t;
struct avr_t;

// An ATmega328P at 16 MHz in the simulator with a bootloader in its boot
// section, the fuses set so that a reset starts it. Bytes for its serial port
// wait here until its receiver has room, as a line paced by flow control.
class SimulatedChip {
public:
    // Loads the bootloader from an Intel hex file; throws std::runtime_error
    // when the file cannot be read or does not fit the boot section.
    explicit SimulatedChip(const std::string& bootloaderHex);
    ~SimulatedChip();
    SimulatedChip(const SimulatedChip&) = delete;
    SimulatedChip& operator=(const SimulatedChip&) = delete;

    static constexpr std::uint32_t kFrequency = 16'000'000;

    // Restarts the chip as a pulse on its reset pin does: the bootloader
    // starts and finds an external reset in MCUSR. Bytes not yet received are
    // lost.
    void ResetByPin();
    // Runs about the given number of cycles, fewer when the program stops;
    // the cycles that passed.
    std::uint64_t Run(std::uint64_t cycles);
    // Whether the program has stopped for good (asleep with interrupts off, or
    // crashed) until the next reset.
    bool Stopped() const;

    // Queues bytes sent at the baud for the serial receiver. They reach the
    // program only if its port is then set to about that speed, as on a real
    // line; otherwise they are lost.
    void Receive(const std::vector<std::uint8_t>& bytes, double baud);
    // The bytes the chip sent since the last call.
    std::vector<std::uint8_t> TakeSent();
    // Whether the program's port is set to about the baud, within the few
    // percent a serial line tolerates.
    bool PortSetTo(double baud) const;

    // The whole flash, bootloader included, and the EEPROM.
    std::vector<std::uint8_t> Flash() const;
    std::vector<std::uint8_t> Eeprom() const;

private:
    static void OnSent(avr_irq_t* irq, std::uint32_t value, void* param);
    static void OnRoom(avr_irq_t* irq, std::uint32_t value, void* param);
    static void OnFull(avr_irq_t* irq, std::uint32_t value, void* param);
    void Feed();

    avr_t* avr_ = nullptr;
    avr_irq_t* input_ = nullptr;
    std::uint32_t bootStart_ = 0;
    struct Pending {
        std::uint8_t byte;
        double baud;
    };
    std::deque<Pending> pending_;
    std::vector<std::uint8_t> sent_;
    bool room_ = false;
};
