// SPDX-License-Identifier: GPL-3.0-or-later
#include "upload/CompilerOutput.h"

#include <gtest/gtest.h>

#include "support/CaseName.h"

namespace {

// Feeds captured compiler transcripts to CompileFailureSentence and compares the result with the
// one sentence a user should read. The table fixes which line wins: a missing header beats an
// earlier error, and a real diagnostic beats the tool's closing "Error during build" line. When no
// line looks like an error, the first line with text is used. An empty transcript gives an empty
// sentence.
struct OutputCase {
    std::string name;
    // The raw transcript, with its own line ends and blank lines, because "\r\n" and leading
    // blanks are part of what is tested.
    std::string output;
    // The exact text expected. Empty means the transcript holds nothing to quote, so the caller
    // has to supply words of its own.
    std::string sentence;
};

class CompilerOutputCases : public ::testing::TestWithParam<OutputCase> {};

// The comparison is for equality, so a stray "\r", a leading space or a second quoted line would
// fail it.
TEST_P(CompilerOutputCases, OneSentence) {
    EXPECT_EQ(CompileFailureSentence(GetParam().output), GetParam().sentence);
}

// Shared by two rows, so a header missing from the sketch itself and one missing inside a library
// must give the same text, whether the lines end in "\n" or "\r\n".
const std::string kMissingHeader =
    "The sketch needs OneWire.h, which is not installed. Put its library in ~/Arduino/libraries "
    "(see Help > Check Setup).";

// In the first-diagnostic row the .pde warning and the "In function" line are passed over, the
// error at 41:5 is quoted and the one at 42:5 is dropped. The linker row shows that a diagnostic
// needs no line and column. In the missing-core row the same "Error during build" prefix that is
// quoted elsewhere is replaced by advice. In the last row with text, "  \nSomething odd
// happened\r\nand more\n" loses its blank first line, its "\r" and its last line.
INSTANTIATE_TEST_SUITE_P(
    Samples, CompilerOutputCases,
    ::testing::Values(
        OutputCase{"ArduinoCliMissingHeader",
                   "/home/u/Arduino/TW_010227_1003/TW_010227_1003.ino:4:10: fatal error: "
                   "OneWire.h: No such file or directory\n"
                   " #include <OneWire.h>\n"
                   "          ^~~~~~~~~~~\n"
                   "compilation terminated.\n"
                   "\n"
                   "Used platform Version Path\n"
                   "arduino:avr   1.8.6   /home/u/.arduino15/packages/arduino/hardware/avr/1.8.6\n"
                   "\n"
                   "Error during build: exit status 1\n",
                   kMissingHeader},
        // A header missing inside a library, after the compiler's other
        // errors, still names the header.
        OutputCase{
            "MissingHeaderAfterOtherErrors",
            "In file included from /home/u/Arduino/libraries/Tidewarden/Tidewarden.h:5:0,\r\n"
            "                 from /tmp/b/sketch/TW_010227_1003.pde.cpp:3:\r\n"
            "/tmp/b/sketch/TW_010227_1003.pde.cpp:9:1: error: 'Wire' was not declared\r\n"
            "/home/u/Arduino/libraries/Tidewarden/Tidewarden.h:5:10: fatal error: "
            "OneWire.h: No such file or directory\r\n"
            "exit status 1\r\n"
            "Error compiling for board Arduino Uno.\r\n",
            kMissingHeader},
        OutputCase{"HeaderInASubfolder",
                   "x.ino:2:10: fatal error: avr/wdt2.h: No such file or directory\n",
                   "The sketch needs avr/wdt2.h, which is not installed. Put its library in "
                   "~/Arduino/libraries (see Help > Check Setup)."},
        OutputCase{"FirstDiagnosticBeforeTheToolsClosingLine",
                   "Warning: the .pde extension is deprecated, rename the main file to .ino\n"
                   "/home/u/Arduino/TW_1/TW_1.ino: In function 'void loop()':\n"
                   "/home/u/Arduino/TW_1/TW_1.ino:41:5: error: 'tw' was not declared in this "
                   "scope\n"
                   "/home/u/Arduino/TW_1/TW_1.ino:42:5: error: expected ';' before '}' token\n"
                   "\n"
                   "Error during build: exit status 1\n",
                   "/home/u/Arduino/TW_1/TW_1.ino:41:5: error: 'tw' was not declared in this "
                   "scope"},
        OutputCase{"LinkerError",
                   "/usr/lib/gcc/avr/7.3.0/../../../avr/bin/ld: error: region `text' overflowed\n"
                   "collect2: error: ld returned 1 exit status\n",
                   "/usr/lib/gcc/avr/7.3.0/../../../avr/bin/ld: error: region `text' overflowed"},
        OutputCase{"ArduinoCliWithoutItsAvrCore",
                   "Error during build: Platform 'arduino:avr' not found: platform not "
                   "installed\n"
                   "Try running `arduino-cli core install arduino:avr`\n",
                   "arduino-cli cannot compile for the board: its AVR core is not installed. Run "
                   "`arduino-cli core install arduino:avr` (see Help > Check Setup)."},
        OutputCase{"OnlyTheToolsLine",
                   "\nError during build: Can't open sketch: no valid sketch found in /x\n",
                   "Error during build: Can't open sketch: no valid sketch found in /x"},
        OutputCase{"NoErrorLine", "  \nSomething odd happened\r\nand more\n",
                   "Something odd happened"},
        OutputCase{"Nothing", "", ""}),
    CaseName());

}  // namespace
