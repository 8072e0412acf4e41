// SPDX-License-Identifier: GPL-3.0-or-later
#include <fcntl.h>
#include <poll.h>
#include <signal.h>
#include <sys/ioctl.h>
#include <sys/wait.h>
#include <termios.h>
#include <unistd.h>

#include <atomic>
#include <chrono>
#include <map>
#include <span>

#include <gtest/gtest.h>

#include "platform/PosixSerialPorts.h"
#include "serial/ComPortTest.h"
#include "support/CaseName.h"
#include "support/RunProgram.h"
#include "support/SimulatedBoard.h"
#include "support/TempDir.h"
#include "support/UploadTools.h"
#include "upload/SerialSignatureReader.h"

// The simulated board the upload tests flash, with each of its bootloaders:
// the real avrdude writes and verifies programs through it, it answers again
// after a client was killed mid-flash, Find Controller's probe finds it at its
// bootloader's speed, and the bootloader gives the chip's signature. Then the
// stand-in compiler that hands out the programs.

namespace {

using namespace std::chrono_literals;
using Bootloader = SimulatedBoard::Bootloader;

struct BoardCase {
    const char* name;
    Bootloader bootloader;
    bool fast;  // the probe finds it at 115200 baud
};

// avrdude's command line for writing and verifying the hex through the board.
std::vector<std::string> AvrdudeWrites(const SimulatedBoard& board, const std::string& hex) {
    std::vector<std::string> arguments{"-c", "arduino", "-p", "atmega328p", "-P", board.device()};
    arguments.insert(arguments.end(),
                     {"-b", std::to_string(board.baud()), "-D", "-U", "flash:w:" + hex + ":i"});
    return arguments;
}

// Runs avrdude until its progress bar shows a fifth of the flash written, then
// kills it; false when it never got that far.
bool KillAvrdudeMidFlash(const std::vector<std::string>& arguments) {
    const std::string program = AvrdudePath();
    std::vector<const char*> argv{program.c_str()};
    for (const std::string& argument : arguments) {
        argv.push_back(argument.c_str());
    }
    argv.push_back(nullptr);
    int err[2];
    if (::pipe2(err, O_CLOEXEC) != 0) {
        return false;
    }
    const pid_t child = ::fork();
    if (child == 0) {
        const int none = ::open("/dev/null", O_RDWR);
        ::dup2(none, 0);
        ::dup2(none, 1);
        ::dup2(err[1], 2);
        ::execv(program.c_str(), const_cast<char**>(argv.data()));
        ::_exit(127);
    }
    ::close(err[1]);
    std::string progress;
    bool midFlash = false;
    while (child > 0 && !midFlash) {
        pollfd ready{err[0], POLLIN, 0};
        char bytes[256];
        if (::poll(&ready, 1, 60'000) <= 0) {
            break;
        }
        const ssize_t count = ::read(err[0], bytes, sizeof bytes);
        if (count <= 0) {
            break;
        }
        progress.append(bytes, static_cast<std::size_t>(count));
        midFlash = progress.find("Writing | ##########") != std::string::npos;
    }
    if (child > 0) {
        ::kill(child, SIGKILL);
        ::waitpid(child, nullptr, 0);
    }
    ::close(err[0]);
    return midFlash;
}

class SimulatedBoardTest : public ::testing::TestWithParam<BoardCase> {};

TEST_P(SimulatedBoardTest, AvrdudeFlashesAndVerifiesOneProgramAfterAnother) {
    SimulatedBoard board(GetParam().bootloader);
    // Once flashed, a program runs; the next open brings the bootloader back.
    for (const std::string& hex : {MemorySketchHex(), ControllerSketchHex()}) {
        const ProgramResult avrdude = RunProgram(AvrdudePath(), AvrdudeWrites(board, hex));
        ASSERT_EQ(avrdude.status, 0) << avrdude.err;
    }
    // The bootloader is still there beside the program.
    EXPECT_EQ(
        board.Stop().flash,
        FlashImage({ControllerSketchHex(), SimulatedBoard::BootloaderHex(GetParam().bootloader)}));
}

TEST_P(SimulatedBoardTest, AnswersAgainAfterAClientKilledMidFlash) {
    SimulatedBoard board(GetParam().bootloader);
    const std::string hex = MemorySketchHex();
    ASSERT_TRUE(KillAvrdudeMidFlash(AvrdudeWrites(board, hex)));
    const ProgramResult avrdude = RunProgram(AvrdudePath(), AvrdudeWrites(board, hex));
    ASSERT_EQ(avrdude.status, 0) << avrdude.err;
    const SimulatedBoard::Memories memories = board.Stop();
    EXPECT_EQ(memories.flash,
              FlashImage({hex, SimulatedBoard::BootloaderHex(GetParam().bootloader)}));
    // The program ran once flashed: the memory sketch marked the EEPROM.
    const std::string mark = "memory sketch ran";
    ASSERT_GE(memories.eeprom.size(), mark.size());
    EXPECT_EQ(std::string(memories.eeprom.begin(), memories.eeprom.begin() + mark.size()), mark);
}

TEST_P(SimulatedBoardTest, ProbeFindsItAtItsBootloadersSpeed) {
    SimulatedBoard board(GetParam().bootloader);
    // A silent speed costs the read time-out; generous for a loaded machine.
    PosixSerialPorts ports(board.device(), ProbeTiming{3000ms, 300ms});
    std::vector<ComPortEntry> entries{ComPortEntry::ForDevice(board.device())};
    const std::atomic<bool> stop{false};
    ASSERT_TRUE(TestComPorts(entries, ports, stop));
    EXPECT_TRUE(entries[0].found);
    EXPECT_EQ(entries[0].fast, GetParam().fast);
}

TEST_P(SimulatedBoardTest, BootloaderGivesTheChipsSignature) {
    SimulatedBoard board(GetParam().bootloader);
    PosixSerialPorts ports(board.device(), ProbeTiming{3000ms, 300ms});
    const std::uint8_t readSignature[] = {0x75, 0x20};
    const SerialExchange exchange = ports.Exchange(board.device(), board.baud(), readSignature, 5);
    EXPECT_EQ(exchange.outcome, SerialExchange::Outcome::Exchanged);
    EXPECT_EQ(exchange.reply, (std::vector<std::uint8_t>{0x14, 0x1E, 0x95, 0x0F, 0x10}));
}

TEST_P(SimulatedBoardTest, SignatureIsReadInTheSyncsOwnSession) {
    SimulatedBoard board(GetParam().bootloader);
    PosixSerialPorts ports(board.device(), ProbeTiming{3000ms, 300ms});
    const BoardReading reading = SerialSignatureReader(ports).Read(board.device(), board.baud());
    EXPECT_TRUE(reading.inSync);
    EXPECT_EQ(reading.exchange.reply, (std::vector<std::uint8_t>{0x14, 0x10}));
    EXPECT_EQ(reading.signature, kAtmega328pSignature);
}

// A line to the board as a plain client opens it: raw, at 115200 baud, no
// flushing; -1 when it cannot be opened.
int OpenLine(const SimulatedBoard& board) {
    const int line = ::open(board.device().c_str(), O_RDWR | O_NOCTTY | O_CLOEXEC);
    termios settings{};
    if (line < 0 || ::tcgetattr(line, &settings) != 0) {
        return -1;
    }
    ::cfmakeraw(&settings);
    ::cfsetspeed(&settings, B115200);
    ::tcsetattr(line, TCSANOW, &settings);
    return line;
}

// Sends the request and reads the first length bytes that come back, or as
// many as come in a generous time.
std::vector<std::uint8_t> Ask(int line, std::span<const std::uint8_t> request, std::size_t length) {
    std::vector<std::uint8_t> reply;
    if (::write(line, request.data(), request.size()) != static_cast<ssize_t>(request.size())) {
        return reply;
    }
    while (reply.size() < length) {
        pollfd ready{line, POLLIN, 0};
        std::uint8_t byte = 0;
        if (::poll(&ready, 1, 60'000) != 1 || ::read(line, &byte, 1) != 1) {
            break;
        }
        reply.push_back(byte);
    }
    return reply;
}

// Waits until the line holds nothing to read; false when it still does after
// a generous time.
bool WaitUntilNothingUnread(int line) {
    for (int tries = 0; tries < 6000; ++tries) {
        int unread = -1;
        if (::ioctl(line, FIONREAD, &unread) == 0 && unread == 0) {
            return true;
        }
        ::usleep(10'000);
    }
    return false;
}

// A real port forgets at the close what its client left unread; a
// pseudo-terminal would hand it to the next client, so the board drops it
// once it sees the client go.
TEST(SimulatedBoard, AnAnswerLeftUnreadDoesNotReachTheNextClient) {
    SimulatedBoard board(Bootloader::Optiboot);
    const std::uint8_t getSync[] = {0x30, 0x20};
    const std::uint8_t readSignature[] = {0x75, 0x20};
    const int first = OpenLine(board);
    ASSERT_GE(first, 0);
    ASSERT_EQ(::write(first, getSync, sizeof getSync), 2);
    pollfd answered{first, POLLIN, 0};
    ASSERT_EQ(::poll(&answered, 1, 60'000), 1);
    ::close(first);

    const int next = OpenLine(board);
    ASSERT_GE(next, 0);
    EXPECT_TRUE(WaitUntilNothingUnread(next));
    EXPECT_EQ(Ask(next, readSignature, 5),
              (std::vector<std::uint8_t>{0x14, 0x1E, 0x95, 0x0F, 0x10}));
    ::close(next);
}

// The stand-in compiler, run as a test runs it: with nothing else on PATH.
ProgramResult Compile(const std::string& sketch, const std::string& output,
                      const std::map<std::string, std::string>& environment = {}) {
    return RunProgram(StandInToolsFolder() + "/arduino-cli",
                      {"compile", "--fqbn", "arduino:avr:uno", "--libraries", "/nowhere/libraries",
                       "--output-dir", output, sketch},
                      environment);
}

TEST(StandInCompiler, NamesItsOutputsAfterTheMainFile) {
    struct Case {
        std::string main;
        std::string hex;
    };
    for (const Case& test : {Case{"TW_010227_1003.ino", ControllerSketchHex()},
                             Case{"TW_010227_1003.pde", ControllerSketchHex()},
                             Case{"Memory_010227_1003.ino", MemorySketchHex()}}) {
        SCOPED_TRACE(test.main);
        TempDir folder;
        const std::string name = test.main.substr(0, test.main.find('.'));
        WriteFile(folder / (name + "/" + test.main), "void setup() {}\nvoid loop() {}\n");
        const ProgramResult compile = Compile(folder / name, folder / "out");
        ASSERT_EQ(compile.status, 0) << compile.err;
        const std::map<std::string, std::string> outputs = FolderContents(folder / "out");
        std::vector<std::string> names;
        for (const auto& [file, contents] : outputs) {
            names.push_back(file);
        }
        EXPECT_EQ(names, (std::vector<std::string>{test.main + ".eep", test.main + ".elf",
                                                   test.main + ".hex",
                                                   test.main + ".with_bootloader.hex"}));
        EXPECT_EQ(outputs.at(test.main + ".hex"), "file " + ReadFile(test.hex));
        EXPECT_EQ(FlashImage({folder / ("out/" + test.main + ".with_bootloader.hex")}),
                  FlashImage({test.hex, SimulatedBoard::BootloaderHex(Bootloader::Optiboot)}));
    }
}

TEST(StandInCompiler, FailsAsTheEnvironmentAsks) {
    TempDir folder;
    WriteFile(folder / "TW_010227_1003/TW_010227_1003.ino", "void setup() {}\n");
    const ProgramResult missing =
        Compile(folder / "TW_010227_1003", folder / "out", {{"STANDIN_MISSING_HEADER", "Foo.h"}});
    EXPECT_EQ(missing.status, 1);
    EXPECT_NE(missing.err.find("TW_010227_1003.ino:12:10: fatal error: Foo.h: No such file or "
                               "directory\n"),
              std::string::npos)
        << missing.err;
    const ProgramResult error = Compile(folder / "TW_010227_1003", folder / "out",
                                        {{"STANDIN_COMPILE_ERROR", "'x' was not declared"}});
    EXPECT_EQ(error.status, 1);
    EXPECT_NE(error.err.find(": error: 'x' was not declared\n"), std::string::npos) << error.err;
    EXPECT_TRUE(FolderContents(folder / "out").empty());
}

INSTANTIATE_TEST_SUITE_P(Bootloaders, SimulatedBoardTest,
                         ::testing::Values(BoardCase{"Optiboot", Bootloader::Optiboot, true},
                                           BoardCase{"AtmegaBoot", Bootloader::AtmegaBoot, false}),
                         CaseName());

}  // namespace
