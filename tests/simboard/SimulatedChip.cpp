// SPDX-License-Identifier: GPL-3.0-or-later
#include "SimulatedChip.h"

#include <avr_eeprom.h>
#include <avr_uart.h>
#include <sim_avr.h>
#include <sim_irq.h>

#include <cmath>
#include <cstdarg>
#include <cstdio>
#include <map>
#include <optional>
#include <stdexcept>

#include "support/IntelHex.h"

namespace {

// ATmega328P data-space addresses and bits.
constexpr std::uint16_t kMcusr = 0x54;
// A mask, not a bit number: MCUSR is assigned it and UCSR0A is tested with U2X0's mask as they
// stand, with no further shift.
constexpr std::uint8_t kExtrf = 1 << 1;
constexpr std::uint16_t kUcsr0a = 0xC0;
constexpr std::uint8_t kU2x0 = 1 << 1;
constexpr std::uint16_t kUbrr0l = 0xC4;
constexpr std::uint16_t kUbrr0h = 0xC5;

// The high fuse for a boot section starting at the address: BOOTRST set
// (reset starts the bootloader) and BOOTSZ for its size, the rest as an
// Arduino board has them; 0 for a start that no boot section has.
std::uint8_t HighFuseFor(std::uint32_t bootStart) {
    // The flash ends at 0x7FFF, so the starts leave 512, 1024, 2048 and 4096 bytes for the boot
    // section. Each doubling lowers the fuse by 2, as the size field sits just above bit 0, which
    // stays 0 for a programmed BOOTRST.
    switch (bootStart) {
        case 0x7E00:
            return 0xDE;
        case 0x7C00:
            return 0xDC;
        case 0x7800:
            return 0xDA;
        case 0x7000:
            return 0xD8;
        default:
            return 0;
    }
}

// Only the simulator's errors, on standard error; its chatter would mix with
// the terminal's path on standard output.
void LogErrors(avr_t*, const int level, const char* format, va_list arguments) {
    if (level <= LOG_ERROR) {
        std::vfprintf(stderr, format, arguments);
    }
}

// The loop paces the chip against the wall clock itself, so a sleeping chip
// lets its cycles pass without the simulator sleeping too.
void PassTime(avr_t*, avr_cycle_count_t) {}

avr_irq_t* UartIrq(avr_t* avr, int which) {
    return avr_io_getirq(avr, AVR_IOCTL_UART_GETIRQ('0'), which);
}

}  // namespace

SimulatedChip::SimulatedChip(const std::string& bootloaderHex) {
    const std::optional<std::map<std::uint32_t, std::uint8_t>> bootloader =
        ReadIntelHex(bootloaderHex);
    // An empty map must be refused here, since begin() and rbegin() are dereferenced further down.
    if (!bootloader || bootloader->empty()) {
        throw std::runtime_error("cannot read the bootloader " + bootloaderHex);
    }
    // Set before the chip is made, so that what the simulator logs while making it is filtered as
    // well.
    avr_global_logger_set(LogErrors);
    avr_ = avr_make_mcu_by_name("atmega328p");
    if (!avr_ || avr_init(avr_) != 0) {
        throw std::runtime_error("the simulator has no ATmega328P");
    }
    // avr_init puts in its own frequency and sleep callback, so these must follow it.
    avr_->frequency = kFrequency;
    avr_->sleep = PassTime;
    avr_->log = LOG_ERROR;

    // The map is ordered by address: its first key is the lowest address and its last the highest.
    // Both are checked before a byte is copied, so the copy stays inside the flash.
    bootStart_ = bootloader->begin()->first;
    const std::uint32_t end = bootloader->rbegin()->first;
    const std::uint8_t highFuse = HighFuseFor(bootStart_);
    if (end > avr_->flashend) {
        throw std::runtime_error(bootloaderHex + " runs past the end of the flash");
    }
    if (highFuse == 0) {
        throw std::runtime_error(bootloaderHex + " does not start at a boot section");
    }
    for (const auto& [address, byte] : *bootloader) {
        avr_->flash[address] = byte;
    }
    avr_->codeend = avr_->flashend;
    avr_->fuse[AVR_FUSE_LOW] = 0xFF;
    avr_->fuse[AVR_FUSE_HIGH] = highFuse;
    avr_->fuse[AVR_FUSE_EXT] = 0xFD;
    // avr_reset starts the program at reset_pc, so a reset lands in the bootloader rather than at
    // address 0.
    avr_->reset_pc = bootStart_;

    // The port is a line, not the simulator's console.
    std::uint32_t flags = 0;
    // The flags are read first so that the others keep their values.
    avr_ioctl(avr_, AVR_IOCTL_UART_GET_FLAGS('0'), &flags);
    flags &= ~std::uint32_t{AVR_UART_FLAG_POLL_SLEEP | AVR_UART_FLAG_STDIO};
    avr_ioctl(avr_, AVR_IOCTL_UART_SET_FLAGS('0'), &flags);
    input_ = UartIrq(avr_, UART_IRQ_INPUT);
    // The callbacks get this as their param, so the object must stay at its address; the deleted
    // copy operations see to that.
    avr_irq_register_notify(UartIrq(avr_, UART_IRQ_OUTPUT), OnSent, this);
    avr_irq_register_notify(UartIrq(avr_, UART_IRQ_OUT_XON), OnRoom, this);
    avr_irq_register_notify(UartIrq(avr_, UART_IRQ_OUT_XOFF), OnFull, this);
    ResetByPin();
}

SimulatedChip::~SimulatedChip() {
    if (avr_) {
        avr_terminate(avr_);
    }
}

void SimulatedChip::ResetByPin() {
    // avr_reset clears the I/O registers, so the reset cause has to be written after it. Bytes
    // sent but not yet taken are dropped too, and nothing is fed until OnRoom reports room again.
    avr_reset(avr_);
    avr_->data[kMcusr] = kExtrf;
    pending_.clear();
    sent_.clear();
    room_ = false;
}

// One avr_run may pass several cycles, so the sum can end a little above the request. A chip that
// has already stopped gives 0.
std::uint64_t SimulatedChip::Run(std::uint64_t cycles) {
    std::uint64_t passed = 0;
    std::uint64_t last = avr_->cycle;
    while (passed < cycles && !Stopped()) {
        avr_run(avr_);
        // A watchdog reset starts the count anew.
        const std::uint64_t now = avr_->cycle;
        // From 1000 to 1004 adds 4. When a reset puts the count back and it reads 20, those 20 are
        // added instead of a difference that would wrap round.
        passed += now >= last ? now - last : now;
        last = now;
    }
    return passed;
}

bool SimulatedChip::Stopped() const {
    return avr_->state == cpu_Done || avr_->state == cpu_Crashed;
}

void SimulatedChip::Receive(const std::vector<std::uint8_t>& bytes, double baud) {
    for (const std::uint8_t byte : bytes) {
        // The baud stays with the byte because the port's speed is compared at delivery, in Feed,
        // and the program may change it until then.
        pending_.push_back({byte, baud});
    }
    Feed();
}

std::vector<std::uint8_t> SimulatedChip::TakeSent() {
    std::vector<std::uint8_t> sent;
    sent.swap(sent_);
    return sent;
}

bool SimulatedChip::PortSetTo(double baud) const {
    // The divisor has 12 bits, four of them in the high register. With U2X0 set and a divisor of
    // 16, the port runs at 16,000,000 / (8 * 17) = 117,647 baud; that is 2,447 from 115,200 and
    // within the 5,760 allowed.
    const unsigned divisor = avr_->data[kUbrr0l] | (avr_->data[kUbrr0h] & 0x0F) << 8;
    const unsigned perBit = (avr_->data[kUcsr0a] & kU2x0) ? 8 : 16;
    const double own = static_cast<double>(kFrequency) / (perBit * (divisor + 1));
    return baud > 0 && std::fabs(own - baud) <= 0.05 * baud;
}

std::vector<std::uint8_t> SimulatedChip::Flash() const {
    // flashend is the last valid address, hence the 1 added for the end of the range; e2end is
    // used likewise.
    return {avr_->flash, avr_->flash + avr_->flashend + 1};
}

std::vector<std::uint8_t> SimulatedChip::Eeprom() const {
    std::vector<std::uint8_t> bytes(avr_->e2end + 1);
    avr_eeprom_desc_t eeprom{bytes.data(), 0, static_cast<std::uint32_t>(bytes.size())};
    avr_ioctl(avr_, AVR_IOCTL_EEPROM_GET, &eeprom);
    return bytes;
}

void SimulatedChip::OnSent(avr_irq_t*, std::uint32_t value, void* param) {
    static_cast<SimulatedChip*>(param)->sent_.push_back(static_cast<std::uint8_t>(value));
}

void SimulatedChip::OnRoom(avr_irq_t*, std::uint32_t value, void* param) {
    auto* chip = static_cast<SimulatedChip*>(param);
    if (value) {
        chip->room_ = true;
        chip->Feed();
    }
}

void SimulatedChip::OnFull(avr_irq_t*, std::uint32_t value, void* param) {
    if (value) {
        static_cast<SimulatedChip*>(param)->room_ = false;
    }
}

void SimulatedChip::Feed() {
    while (room_ && !pending_.empty()) {
        // Taken off the queue before the interrupt line is raised, because that can call OnRoom,
        // and so Feed, again. OnFull may clear room_ in the same way, so the loop tests it before
        // each byte. A byte at the wrong speed is dropped and the next one tried.
        const Pending next = pending_.front();
        pending_.pop_front();
        if (PortSetTo(next.baud)) {
            avr_raise_irq(input_, next.byte);
        }
    }
}
