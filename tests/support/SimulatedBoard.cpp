// SPDX-License-Identifier: GPL-3.0-or-later
#include "support/SimulatedBoard.h"

#include <fcntl.h>
#include <poll.h>
#include <signal.h>
#include <sys/prctl.h>
#include <sys/wait.h>
#include <unistd.h>

#include <map>
#include <optional>

#include "support/IntelHex.h"
#include "support/TestFailure.h"

namespace {

// Runs the board simulator as a child process and collects its memories when it ends. The
// constructor forks the program and reads its first output line, which names the serial device.
// Stop sends SIGTERM, waits for a clean exit and only then reads the two memory files, which live
// in the object's temporary folder. FlashImage builds the flash contents expected from hex files,
// for comparison.
constexpr std::size_t kFlashSize = 32 * 1024;
// Generous: a loaded machine may take long to start the program.
constexpr int kReadyTimeoutMs = 60'000;

std::vector<std::uint8_t> Bytes(const std::string& text) {
    return {text.begin(), text.end()};
}

// The first line the program prints, without its newline; empty when it
// prints none in time.
std::string FirstLine(int fd) {
    std::string line;
    for (;;) {
        // The timeout applies to each byte, not to the whole line. Reading one byte at a time
        // takes nothing beyond the newline.
        pollfd ready{fd, POLLIN, 0};
        if (::poll(&ready, 1, kReadyTimeoutMs) <= 0) {
            return {};
        }
        char byte = 0;
        if (::read(fd, &byte, 1) != 1) {
            return {};
        }
        if (byte == '\n') {
            return line;
        }
        line += byte;
    }
}

}  // namespace

SimulatedBoard::SimulatedBoard(Bootloader bootloader) : bootloader_(bootloader) {
    const std::string program = TWGEN_SIMBOARD;
    const std::string hex = BootloaderHex(bootloader);
    const std::string flash = folder_ / "flash";
    const std::string eeprom = folder_ / "eeprom";
    std::vector<const char*> argv{program.c_str(), "--bootloader", hex.c_str(),    "--flash-out",
                                  flash.c_str(),   "--eeprom-out", eeprom.c_str(), nullptr};
    int out[2];
    // Close-on-exec keeps both pipe ends out of the program; the dup2 onto descriptor 1 makes a
    // copy that stays open.
    if (::pipe2(out, O_CLOEXEC) != 0) {
        ReportTestFailure("no pipe for the simulated board");
        return;
    }
    const pid_t parent = ::getpid();
    pid_ = ::fork();
    if (pid_ == 0) {
        // The board ends with the test, however the test ends.
        ::prctl(PR_SET_PDEATHSIG, SIGKILL);
        // If the parent died before prctl took effect no signal will come, so the changed parent
        // id is checked for here.
        if (::getppid() != parent) {
            ::_exit(127);
        }
        const int in = ::open("/dev/null", O_RDONLY);
        ::dup2(in, 0);
        ::dup2(out[1], 1);
        ::execv(program.c_str(), const_cast<char**>(argv.data()));
        ::_exit(127);
    }
    ::close(out[1]);
    if (pid_ > 0) {
        // The parent's write end is closed by now, so a child that dies early gives end of file at
        // once instead of a full timeout.
        device_ = FirstLine(out[0]);
    }
    ::close(out[0]);
    if (device_.empty()) {
        ReportTestFailure("the simulated board did not start: " + program);
    }
}

SimulatedBoard::~SimulatedBoard() {
    if (pid_ > 0) {
        Stop();
    }
}

int SimulatedBoard::baud() const {
    return bootloader_ == Bootloader::Optiboot ? 115200 : 57600;
}

std::string SimulatedBoard::BootloaderHex(Bootloader bootloader) {
    return bootloader == Bootloader::Optiboot ? TWGEN_OPTIBOOT_HEX : TWGEN_ATMEGABOOT_HEX;
}

SimulatedBoard::Memories SimulatedBoard::Stop() {
    // Covers a failed start and a second call, and lets the destructor run after an explicit Stop.
    if (pid_ <= 0) {
        return {};
    }
    ::kill(pid_, SIGTERM);
    int status = 0;
    const pid_t ended = ::waitpid(pid_, &status, 0);
    pid_ = -1;
    if (ended <= 0 || !WIFEXITED(status) || WEXITSTATUS(status) != 0) {
        ReportTestFailure("the simulated board did not stop cleanly");
        return {};
    }
    return {Bytes(ReadFile(folder_ / "flash")), Bytes(ReadFile(folder_ / "eeprom"))};
}

std::vector<std::uint8_t> FlashImage(const std::vector<std::string>& hexFiles) {
    std::vector<std::uint8_t> flash(kFlashSize, 0xFF);
    for (const std::string& file : hexFiles) {
        const std::optional<std::map<std::uint32_t, std::uint8_t>> bytes = ReadIntelHex(file);
        if (!bytes) {
            return {};
        }
        for (const auto& [address, byte] : *bytes) {
            // The last address that fits is 32767; one byte beyond it empties the whole result.
            // Where files overlap, the later one wins.
            if (address >= flash.size()) {
                return {};
            }
            flash[address] = byte;
        }
    }
    return flash;
}
