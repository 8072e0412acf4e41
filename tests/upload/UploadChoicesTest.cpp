// SPDX-License-Identifier: GPL-3.0-or-later
#include <gtest/gtest.h>

#include "support/CaseName.h"
#include "upload/ApplicationHex.h"
#include "upload/BoardType.h"
#include "upload/CompileCommand.h"
#include "upload/FlashCommand.h"
#include "upload/UploadTools.h"

namespace {

using Words = std::vector<std::string>;

// The board per bootloader speed and chip signature.
struct BoardCase {
    std::string name;
    int baud;
    // The refusal sentence prints these three bytes as two-digit hex, so {0x1E, 0x98, 0x01} reads
    // "1E 98 01".
    ChipSignature signature;
    std::string fqbn;  // empty: refused
    std::string refusal;
};

class BoardIdentityCases : public ::testing::TestWithParam<BoardCase> {};

// A result carries either a board or a refusal: a null board comes with the sentence, and a board
// comes with an empty one.
TEST_P(BoardIdentityCases, FromSpeedAndSignature) {
    const BoardCase& c = GetParam();
    const BoardIdentity identity = IdentifyBoard(c.baud, c.signature, "ttyUSB0");
    // The row decides which half is checked. The return is needed because the checks further down
    // follow the board pointer, which is null for a refused board.
    if (c.fqbn.empty()) {
        EXPECT_EQ(identity.board, nullptr);
        EXPECT_EQ(identity.refusal, c.refusal);
        return;
    }
    // An assertion, not an expectation, so that the test stops here instead of reading through a
    // null pointer.
    ASSERT_NE(identity.board, nullptr);
    EXPECT_EQ(identity.board->fqbn, c.fqbn);
    EXPECT_EQ(identity.board->part, "atmega328p");
    // The board found must have the same bootloader speed as the one asked for, since speed is
    // what separates the two boards with this chip.
    EXPECT_EQ(identity.board->bootloaderBaud, c.baud);
    EXPECT_EQ(identity.refusal, "");
}

// The same signature 1E 95 0F gives the Uno at 115200 and the Diecimila entry at 57600. All three
// bytes have to fit: 1E 95 14 differs in the last one and is refused. The refusal uses the port
// name as passed in.
INSTANTIATE_TEST_SUITE_P(
    Boards, BoardIdentityCases,
    ::testing::Values(
        BoardCase{
            "Atmega328pAtFullSpeedIsAnUno", 115200, {0x1E, 0x95, 0x0F}, "arduino:avr:uno", ""},
        BoardCase{"Atmega328pAtTheLegacySpeed",
                  57600,
                  {0x1E, 0x95, 0x0F},
                  "arduino:avr:diecimila:cpu=atmega328",
                  ""},
        BoardCase{"Atmega2560IsRefused",
                  115200,
                  {0x1E, 0x98, 0x01},
                  "",
                  "The board on ttyUSB0 is not a board TWGen can upload to (signature 1E 98 01)."},
        BoardCase{"Atmega168AtTheLegacySpeedIsRefused",
                  57600,
                  {0x1E, 0x94, 0x06},
                  "",
                  "The board on ttyUSB0 is not a board TWGen can upload to (signature 1E 94 06)."},
        BoardCase{"Atmega328WithoutPIsRefused",
                  57600,
                  {0x1E, 0x95, 0x14},
                  "",
                  "The board on ttyUSB0 is not a board TWGen can upload to (signature 1E 95 14)."}),
    CaseName());

TEST(BoardChoice, SettingsListAndCommandLineNames) {
    // Detect stands for no fixed board, so a caller must check for null before using the result.
    EXPECT_EQ(BoardOfChoice(BoardChoice::Detect), nullptr);
    EXPECT_EQ(BoardChoiceLabel(BoardChoice::Detect), "Detect");
    ASSERT_NE(BoardOfChoice(BoardChoice::Uno), nullptr);
    EXPECT_EQ(BoardOfChoice(BoardChoice::Uno)->fqbn, "arduino:avr:uno");
    EXPECT_EQ(BoardOfChoice(BoardChoice::Diecimila)->fqbn, "arduino:avr:diecimila:cpu=atmega328");
    // Adding a board type breaks this line on purpose, as the choices checked by name above then
    // need a new entry too.
    EXPECT_EQ(BoardTypes().size(), 2u);
    // Goes round the circle for each board: the choice gives the label, and both the short id and
    // the full fqbn lead back to the choice.
    for (const BoardType& board : BoardTypes()) {
        EXPECT_EQ(BoardChoiceLabel(board.choice), board.label);
        EXPECT_EQ(BoardChoiceNamed(board.id), board.choice);
        EXPECT_EQ(BoardChoiceNamed(board.fqbn), board.choice);
    }
    EXPECT_EQ(BoardChoiceNamed("detect"), BoardChoice::Detect);
    // An unknown name gives no value rather than Detect, so a mistyped board on the command line
    // can be told from a request to detect it.
    EXPECT_EQ(BoardChoiceNamed("arduino:avr:mega"), std::nullopt);
    // Names are matched as they are written; a capitalised form is not accepted as a looser
    // spelling.
    EXPECT_EQ(BoardChoiceNamed("Uno"), std::nullopt);
}

// The compile command per compiler and board.
struct CompileCase {
    std::string name;
    CompilerKind kind;
    std::string program;
    // Must not be Detect here: the test reads the fqbn through BoardOfChoice, which gives null for
    // it.
    BoardChoice board;
    // The arguments without the program, which the test compares separately.
    Words expected;
};

class CompileCommandCases : public ::testing::TestWithParam<CompileCase> {};

TEST_P(CompileCommandCases, ArgumentVector) {
    const CompileCase& c = GetParam();
    // The sketch's main file, the sketchbook folder, the output folder and the fqbn, in that
    // order. The two folder-based arguments are derived from these: the libraries folder is the
    // sketchbook folder plus "/libraries", and arduino-cli gets the folder that holds the main
    // file.
    const CompileInputs inputs{"/home/u/Arduino/TW_010227_1003/TW_010227_1003.ino",
                               "/home/u/Arduino", "/tmp/twgen-upload-Ab12Cd",
                               BoardOfChoice(c.board)->fqbn};
    const ToolCommand command = CompileCommand({c.kind, c.program}, inputs);
    EXPECT_EQ(command.program, c.program);
    EXPECT_EQ(command.arguments, c.expected);
}

// Both compilers get the same inputs but want them in different forms. arduino-cli takes the
// sketch's folder and separate words such as "--output-dir X", while the IDE takes the main file
// and preferences written as "build.path=X". The last row has a space in the program path, which
// stays one unquoted string because the command is a vector and not a shell line.
INSTANTIATE_TEST_SUITE_P(
    Compilers, CompileCommandCases,
    ::testing::Values(CompileCase{"ArduinoCliForTheUno",
                                  CompilerKind::ArduinoCli,
                                  "/usr/local/bin/arduino-cli",
                                  BoardChoice::Uno,
                                  {"compile", "--fqbn", "arduino:avr:uno", "--libraries",
                                   "/home/u/Arduino/libraries", "--output-dir",
                                   "/tmp/twgen-upload-Ab12Cd", "/home/u/Arduino/TW_010227_1003"}},
                      CompileCase{"ArduinoCliForTheOlderBoards",
                                  CompilerKind::ArduinoCli,
                                  "/home/u/.local/bin/arduino-cli",
                                  BoardChoice::Diecimila,
                                  {"compile", "--fqbn", "arduino:avr:diecimila:cpu=atmega328",
                                   "--libraries", "/home/u/Arduino/libraries", "--output-dir",
                                   "/tmp/twgen-upload-Ab12Cd", "/home/u/Arduino/TW_010227_1003"}},
                      CompileCase{"Ide1CommandLine",
                                  CompilerKind::Ide1,
                                  "/usr/bin/arduino",
                                  BoardChoice::Uno,
                                  {"--verify", "--board", "arduino:avr:uno", "--pref",
                                   "build.path=/tmp/twgen-upload-Ab12Cd", "--pref",
                                   "sketchbook.path=/home/u/Arduino",
                                   "/home/u/Arduino/TW_010227_1003/TW_010227_1003.ino"}},
                      CompileCase{"Ide1ForTheOlderBoards",
                                  CompilerKind::Ide1,
                                  "/home/u/.local/opt/Tidewarden Controller/arduino",
                                  BoardChoice::Diecimila,
                                  {"--verify", "--board", "arduino:avr:diecimila:cpu=atmega328",
                                   "--pref", "build.path=/tmp/twgen-upload-Ab12Cd", "--pref",
                                   "sketchbook.path=/home/u/Arduino",
                                   "/home/u/Arduino/TW_010227_1003/TW_010227_1003.ino"}}),
    CaseName());

// The flash command per avrdude: Debian's finds its configuration, the copy
// under ~/.arduino15 is given the one beside it.
struct FlashCase {
    std::string name;
    // The program, then its configuration file. An empty configuration leaves out the "-C" option.
    Avrdude avrdude;
    // The port, the baud rate, the avrdude part name and the hex file, in that order.
    FlashInputs inputs;
    Words expected;
};

class FlashCommandCases : public ::testing::TestWithParam<FlashCase> {};

// The command must start the very avrdude it was given, as a configuration file beside one copy
// belongs to that copy.
TEST_P(FlashCommandCases, ArgumentVector) {
    const FlashCase& c = GetParam();
    const ToolCommand command = FlashCommand(c.avrdude, c.inputs);
    EXPECT_EQ(command.program, c.avrdude.program);
    EXPECT_EQ(command.arguments, c.expected);
}

// The common root of the program and the configuration, so that the row below cannot pair files of
// two different copies.
const std::string kArduino15Avrdude =
    "/home/u/.arduino15/packages/arduino/tools/avrdude/6.3.0-arduino17";

// With a configuration, "-C" and its path come before the other options. "-D" turns off avrdude's
// automatic chip erase, and the ":i" after the file name states that it is Intel hex. In the last
// row a port path with a space and no /dev prefix has to arrive whole, as a single argument.
INSTANTIATE_TEST_SUITE_P(
    Avrdudes, FlashCommandCases,
    ::testing::Values(
        FlashCase{"OnThePath",
                  {"/usr/bin/avrdude", ""},
                  {"/dev/ttyUSB0", 115200, "atmega328p", "/tmp/b/TW_010227_1003.ino.hex"},
                  {"-c", "arduino", "-p", "atmega328p", "-P", "/dev/ttyUSB0", "-b", "115200", "-D",
                   "-U", "flash:w:/tmp/b/TW_010227_1003.ino.hex:i"}},
        FlashCase{"UnderArduino15WithItsConfiguration",
                  {kArduino15Avrdude + "/bin/avrdude", kArduino15Avrdude + "/etc/avrdude.conf"},
                  {"/dev/ttyACM0", 57600, "atmega328p", "/tmp/b/TW_010227_1003.pde.hex"},
                  {"-C", kArduino15Avrdude + "/etc/avrdude.conf", "-c", "arduino", "-p",
                   "atmega328p", "-P", "/dev/ttyACM0", "-b", "57600", "-D", "-U",
                   "flash:w:/tmp/b/TW_010227_1003.pde.hex:i"}},
        FlashCase{
            "PortAsGiven",
            {"/usr/bin/avrdude", ""},
            {"/tmp/sim board/pty 1", 57600, "atmega328p", "/tmp/b/Memory_010227_1003.ino.hex"},
            {"-c", "arduino", "-p", "atmega328p", "-P", "/tmp/sim board/pty 1", "-b", "57600", "-D",
             "-U", "flash:w:/tmp/b/Memory_010227_1003.ino.hex:i"}}),
    CaseName());

// A word is put in single quotes when it holds a space or a quote, and also when it is empty,
// since it would otherwise vanish from the line. A single quote cannot stand inside single quotes,
// so "it's" closes them, adds an escaped quote and opens them again: 'it'\''s'. Plain words stay
// as they are.
TEST(CommandText, QuotesWhatAShellWouldSplit) {
    EXPECT_EQ(CommandText({"/usr/bin/arduino",
                           {"--pref", "sketchbook.path=/home/u/My Arduino", "it's", ""}}),
              "/usr/bin/arduino --pref 'sketchbook.path=/home/u/My Arduino' 'it'\\''s' ''");
}

// The application hex among the compiler's outputs.
struct HexCase {
    std::string name;
    // Bare file names without a folder, in whatever order a folder listing gives them.
    Words files;
    std::string mainFile;
    // No value means that no file qualifies, which is different from an empty name.
    std::optional<std::string> expected;
};

class ApplicationHexCases : public ::testing::TestWithParam<HexCase> {};

// The name must be the main file's full name plus ".hex", extension included.
TEST_P(ApplicationHexCases, NamedAfterTheMainFile) {
    const HexCase& c = GetParam();
    EXPECT_EQ(ChooseApplicationHex(c.files, c.mainFile), c.expected);
}

// The first row lists the bootloader twin ahead of the right file, so taking the first name that
// ends in ".hex" would fail. The others show that there is no second best: the twin alone, another
// sketch's hex, or TW_010227_1003.hex without the ".ino" part all give no value.
INSTANTIATE_TEST_SUITE_P(
    OutputFolders, ApplicationHexCases,
    ::testing::Values(
        HexCase{"InoBesideItsTwin",
                {"TW_010227_1003.ino.with_bootloader.hex", "TW_010227_1003.ino.elf",
                 "TW_010227_1003.ino.hex", "TW_010227_1003.ino.eep"},
                "TW_010227_1003.ino",
                "TW_010227_1003.ino.hex"},
        HexCase{"Pde",
                {"TW_010227_1003.pde.hex", "TW_010227_1003.pde.with_bootloader.hex"},
                "TW_010227_1003.pde",
                "TW_010227_1003.pde.hex"},
        HexCase{"OnlyTheTwinWithTheBootloader",
                {"TW_010227_1003.ino.with_bootloader.hex", "TW_010227_1003.ino.elf"},
                "TW_010227_1003.ino",
                std::nullopt},
        HexCase{"AnotherSketchsHex",
                {"Memory_010227_1003.ino.hex"},
                "TW_010227_1003.ino",
                std::nullopt},
        HexCase{"WithoutTheExtension", {"TW_010227_1003.hex"}, "TW_010227_1003.ino", std::nullopt},
        HexCase{"EmptyFolder", {}, "TW_010227_1003.ino", std::nullopt}),
    CaseName());

TEST(UploadTools, WhatToInstall) {
    UploadTools tools;
    // Both tools are missing here and the sentence names the compiler alone, so the user is told
    // one thing to install at a time.
    EXPECT_EQ(MissingToolSentence(tools), kNoCompilerSentence);
    tools.compiler = Compiler{CompilerKind::Ide1, "/usr/bin/arduino"};
    EXPECT_EQ(MissingToolSentence(tools),
              "avrdude is not installed: install Debian's avrdude package (sudo apt install "
              "avrdude); see Help > Check Setup.");
    // Empty text is the sign that nothing is missing, and callers can test for it.
    tools.avrdude = Avrdude{"/usr/bin/avrdude", ""};
    EXPECT_EQ(MissingToolSentence(tools), "");
}

}  // namespace
