// SPDX-License-Identifier: GPL-3.0-or-later
#include <gtest/gtest.h>

#include "support/CaseName.h"
#include "upload/AvrdudeFailure.h"
#include "upload/AvrdudeProgress.h"

namespace {

using Phase = AvrdudeProgress::Phase;

// Builds a bar as it looks on a pipe, where it is drawn once and grows by hashes. The caller
// supplies the ending: " | 100% 0.15s\n\n" closes a full bar of 50 hashes, while an empty one
// leaves the bar cut off, with the next message following on the same line.
std::string Bar(const char* header, int hashes, const char* end) {
    return std::string("\n") + header + " | " + std::string(static_cast<std::size_t>(hashes), '#') +
           end;
}

// avrdude 7 writing a sketch with its output on a pipe: the write, then the
// read back.
const std::string kFlashOnAPipe =
    "avrdude OS error: ioctl(\"TIOCMGET\"): Inappropriate ioctl for device\n"
    "\navrdude: AVR device initialized and ready to accept instructions\n"
    "avrdude: device signature = 0x1e950f (probably m328p)\n"
    "avrdude: reading input file /tmp/b/TW_010227_1003.ino.hex for flash\n"
    "         with 924 bytes in 1 section within [0, 0x39b]\n"
    "         using 8 pages and 100 pad bytes\n"
    "avrdude: writing 924 bytes flash ...\n" +
    Bar("Writing", 50, " | 100% 0.15s\n\n") +
    "avrdude: 924 bytes of flash written\n"
    "avrdude: verifying flash memory against /tmp/b/TW_010227_1003.ino.hex\n" +
    Bar("Reading", 50, " | 100% 0.12s\n\n") +
    "avrdude: 924 bytes of flash verified\n"
    "\navrdude done.  Thank you.\n\n";

// On a terminal each bar is redrawn after a carriage return; avrdude 6 draws
// one for the signature read first.
std::string TerminalBar(const char* header, std::initializer_list<int> percents) {
    std::string text;
    // Each percent adds one complete redraw without a line feed, so the text holds all the states
    // one after another. Percents must stay within 0 to 100, as above that the unsigned 50 -
    // hashes would wrap round.
    for (const int percent : percents) {
        // One hash stands for two percent, rounded down: 7 gives 3 hashes and 47 spaces. The
        // hashes alone would then say 6, while the printed figure says 7.
        const auto hashes = static_cast<std::size_t>(percent / 2);
        text += std::string("\r") + header + " | " + std::string(hashes, '#') +
                std::string(50 - hashes, ' ') + " | " + std::to_string(percent) + "% 0.01 s";
    }
    return text + "\n\n";
}

// The first Reading bar is the signature and comes before any writing; the last one is the read
// back. They share a header, so only their place relative to the Writing bar tells them apart.
const std::string kFlashOnATerminal =
    "avrdude: AVR device initialized and ready to accept instructions\n\n" +
    TerminalBar("Reading", {0, 100}) + "avrdude: writing 924 bytes flash ...\n\n" +
    TerminalBar("Writing", {0, 7, 34, 100}) + "avrdude: 924 bytes of flash written\n\n" +
    TerminalBar("Reading", {0, 50, 100}) + "avrdude: 924 bytes of flash verified\n";

// A snapshot of the progress after one piece; the defaulted comparison lets a test check phase and
// percent together.
struct Seen {
    Phase phase;
    int percent;
    bool operator==(const Seen&) const = default;
};

// Feeds the output in slices and keeps a snapshot for each Feed that returns true, so the result
// can be shorter than the number of slices. The piece must not be zero, or the loop would never
// advance.
std::vector<Seen> FeedInPieces(AvrdudeProgress& progress, const std::string& output,
                               std::size_t piece) {
    std::vector<Seen> seen;
    for (std::size_t at = 0; at < output.size(); at += piece) {
        // substr shortens the last slice by itself: ten characters in pieces of seven arrive as
        // seven and three.
        if (progress.Feed(std::string_view(output).substr(at, piece))) {
            seen.push_back({progress.phase(), progress.percent()});
        }
    }
    return seen;
}

// Whatever the pieces, the bars rise from the write to the read back and
// never fall back; the signature read at the start shows nothing.
TEST(AvrdudeProgress, FollowsTheWritingAndReadingBars) {
    for (const std::string* output : {&kFlashOnAPipe, &kFlashOnATerminal}) {
        // Single characters and sevens split headers, bars and figures at awkward places, which
        // tests that the parser carries its state from one call to the next. The full size
        // delivers everything in one call.
        for (const std::size_t piece : {std::size_t{1}, std::size_t{7}, output->size()}) {
            AvrdudeProgress progress;
            const std::vector<Seen> seen = FeedInPieces(progress, *output, piece);
            const std::string where = "piece " + std::to_string(piece) +
                                      (output == &kFlashOnAPipe ? " on a pipe" : " on a terminal");
            ASSERT_FALSE(seen.empty()) << where;
            // Fed whole, the output yields a single snapshot, already at the end of the read back.
            // Smaller pieces must show the writing first, which also proves that the signature's
            // Reading bar on the terminal was passed over.
            if (piece < output->size()) {
                EXPECT_EQ(seen.front().phase, Phase::Writing) << where;
            }
            EXPECT_EQ(seen.back(), (Seen{Phase::Verifying, 100})) << where;
            for (std::size_t i = 1; i < seen.size(); ++i) {
                // Within a phase the percent may repeat but not drop. The phase may change just
                // once, from Writing at 100 to Verifying: a step back to Writing would fail both
                // checks in the other branch.
                if (seen[i].phase == seen[i - 1].phase) {
                    EXPECT_GE(seen[i].percent, seen[i - 1].percent) << where << " at " << i;
                } else {
                    EXPECT_EQ(seen[i - 1], (Seen{Phase::Writing, 100})) << where;
                    EXPECT_EQ(seen[i].phase, Phase::Verifying) << where;
                }
            }
            EXPECT_TRUE(progress.writingBegan());
            EXPECT_TRUE(progress.writingEnded());
        }
    }
}

// On a pipe the percentage is printed only when the bar closes, so until then the hashes have to
// be counted. The open bar starts at 0, and seven hashes make 14. Writing has then begun but not
// ended, the state that marks a sketch as partly written.
TEST(AvrdudeProgress, EachHashOnAPipeIsTwoPercent) {
    AvrdudeProgress progress;
    progress.Feed("avrdude: writing 924 bytes flash ...\n\nWriting | ");
    EXPECT_EQ(progress.phase(), Phase::Writing);
    EXPECT_EQ(progress.percent(), 0);
    progress.Feed("#######");
    EXPECT_EQ(progress.percent(), 14);
    EXPECT_TRUE(progress.writingBegan());
    EXPECT_FALSE(progress.writingEnded());
}

// A bar that stops part-way ends with avrdude's error.
const std::string kStoppedWriting = "avrdude: writing 924 bytes flash ...\n" +
                                    Bar("Writing", 13, "") +
                                    "avrdude error: programmer is not responding\n"
                                    "avrdude error: protocol expects sync byte 0x14 but got 0x00\n"
                                    "\navrdude done.  Thank you.\n";

// Holds no bar, so the progress never sees writing begin. It shares the line "programmer is not
// responding" with the stopped write, yet here the sentence must say that nothing was written.
const std::string kNotInSync7 =
    "avrdude OS error: ioctl(\"TIOCMGET\"): Inappropriate ioctl for device\n"
    "avrdude error: programmer is not responding\n"
    "avrdude warning: attempt 1 of 10: not in sync: resp=0x00\n"
    "avrdude error: programmer is not responding\n"
    "avrdude warning: attempt 10 of 10: not in sync: resp=0x00\n"
    "avrdude error: unable to open programmer arduino on port /dev/ttyUSB0\n"
    "\navrdude done.  Thank you.\n\n";

// Version 6 starts its messages with a plain "avrdude:" and no word such as "error", but the same
// sentence is expected as for version 7.
const std::string kNotInSync6 =
    "avrdude: stk500_recv(): programmer is not responding\n"
    "avrdude: stk500_getsync() attempt 1 of 10: not in sync: resp=0x00\n"
    "\navrdude done.  Thank you.\n\n";

// Both bars reach 100% before the mismatch is reported, so a finished read back does not by itself
// mean success.
const std::string kMismatch7 = Bar("Writing", 50, " | 100% 0.15s\n\n") +
                               "avrdude: 924 bytes of flash written\n"
                               "avrdude: verifying flash memory against /tmp/b/TW.ino.hex\n" +
                               Bar("Reading", 50, " | 100% 0.12s\n\n") +
                               "avrdude warning: verification mismatch\n"
                               "        device 0x00 != input 0x0c at addr 0x0010 (error)\n"
                               "avrdude error: verification mismatch\n";

// Has no Reading bar and says "verification error" where version 7 says "verification mismatch";
// both wordings must lead to one sentence.
const std::string kMismatch6 = Bar("Writing", 50, " | 100% 0.15s\n\n") +
                               "avrdude: verifying ...\n" +
                               "avrdude: verification error, first mismatch at byte 0x0010\n"
                               "         0x0c != 0xff\n"
                               "avrdude: verification error; content mismatch\n";

// The write is complete and the read back stops after 20 hashes, or 40%. The error text matches
// that of a stopped write, so the phase reached has to decide between "holds only part of it" and
// "written but not verified".
const std::string kStoppedVerifying =
    Bar("Writing", 50, " | 100% 0.15 s\n\n") +
    "avrdude: verifying flash memory against /tmp/b/TW.ino.hex\n" + Bar("Reading", 20, "") +
    "avrdude error: programmer is not responding\n";

// Begins with a space because it is appended to a finished sentence. The cases expect it after a
// lost sync, a stopped transfer, a mismatch, a timeout or a signal, but not when the port could
// not be opened or avrdude did not start.
const std::string kRetrySafe = " The controller keeps its bootloader, so a retry is safe.";

// One sample: what avrdude printed, how its process ended, the port used, and the exact sentence
// expected from the three.
struct FailureCase {
    std::string name;
    std::string output;
    RunResult::Ending ending;
    FlashPort port;
    std::string sentence;
};

class FlashFailureCases : public ::testing::TestWithParam<FailureCase> {};

// Feeds the output to the progress and also places it in the result, since the sentence is made
// from both: the text tells what went wrong, the progress how far the upload had come.
TEST_P(FlashFailureCases, OneSentence) {
    const FailureCase& c = GetParam();
    AvrdudeProgress progress;
    progress.Feed(c.output);
    RunResult result;
    result.ending = c.ending;
    // The signal, exit code and reason are filled in for every case, whatever its ending. Each may
    // show up only where it applies: signal 9 for Signalled, the reason for NotStarted, and exit
    // status 1 when avrdude exited without saying anything.
    result.signal = 9;
    result.exitCode = 1;
    result.output = c.output;
    result.reason = "No such file or directory";
    EXPECT_EQ(FlashFailureSentence(result, progress, c.port), c.sentence);
}

// The port for cases that need no group or process named. The 'dialout' and minicom cases bring
// their own, so that the sentence can give the usermod command or the process number. With this
// one, a denied permission is expected to mention the group that owns the device path.
const FlashPort kPort{"ttyUSB0", "/dev/ttyUSB0", "", {}};
constexpr RunResult::Ending kExited = RunResult::Ending::Exited;

// Pairs of versions 6 and 7 expect equal sentences. TimedOut reuses the stopped write's output to
// show that the ending outranks the text. OtherFirstErrorLine expects the ioctl message to be
// skipped, the "avrdude error:" prefix removed and the indented second line dropped; other
// "avrdude OS error:" lines do count, as the Busy and DeviceGone cases show.
INSTANTIATE_TEST_SUITE_P(
    Samples, FlashFailureCases,
    ::testing::Values(
        FailureCase{"NotInSyncVersion7", kNotInSync7, kExited, kPort,
                    "The bootloader on ttyUSB0 did not answer avrdude (not in sync), so nothing "
                    "was written." +
                        kRetrySafe},
        FailureCase{"NotInSyncVersion6", kNotInSync6, kExited, kPort,
                    "The bootloader on ttyUSB0 did not answer avrdude (not in sync), so nothing "
                    "was written." +
                        kRetrySafe},
        FailureCase{"StoppedWriting", kStoppedWriting, kExited, kPort,
                    "The controller on ttyUSB0 stopped answering while the sketch was written, "
                    "so it holds only part of it." +
                        kRetrySafe},
        FailureCase{"StoppedVerifying", kStoppedVerifying, kExited, kPort,
                    "The controller on ttyUSB0 stopped answering while the sketch was read back, "
                    "so it was written but not verified." +
                        kRetrySafe},
        FailureCase{"MismatchVersion7", kMismatch7, kExited, kPort,
                    "The flash read back from the controller on ttyUSB0 differs from the sketch "
                    "written (verification failed)." +
                        kRetrySafe},
        FailureCase{"MismatchVersion6", kMismatch6, kExited, kPort,
                    "The flash read back from the controller on ttyUSB0 differs from the sketch "
                    "written (verification failed)." +
                        kRetrySafe},
        FailureCase{"PermissionDeniedWithTheGroup",
                    "avrdude OS error: cannot open port /dev/ttyUSB0: Permission denied\n"
                    "avrdude error: unable to open programmer arduino on port /dev/ttyUSB0\n",
                    kExited,
                    {"ttyUSB0", "/dev/ttyUSB0", "dialout", {}},
                    "avrdude may not open ttyUSB0: permission denied; add your account to the "
                    "group 'dialout' (`sudo usermod -aG dialout $USER`), then log in again."},
        FailureCase{"PermissionDeniedVersion6",
                    "avrdude: ser_open(): can't open device \"/dev/ttyUSB0\": Permission denied\n",
                    kExited, kPort,
                    "avrdude may not open ttyUSB0: permission denied; add your account to the "
                    "group that owns /dev/ttyUSB0, then log in again."},
        FailureCase{"Busy",
                    "avrdude OS error: cannot open port /dev/ttyUSB0: Device or resource busy\n",
                    kExited,
                    {"ttyUSB0", "/dev/ttyUSB0", "", {{"minicom", 4242}}},
                    "avrdude could not open ttyUSB0: it is in use by minicom (process 4242); "
                    "close that program and upload again."},
        FailureCase{"DeviceGone",
                    "avrdude OS error: cannot open port /dev/ttyUSB0: No such file or directory\n",
                    kExited, kPort,
                    "avrdude could not open ttyUSB0: the device is gone (was the board "
                    "unplugged?)."},
        FailureCase{"OtherFirstErrorLine",
                    "avrdude OS error: ioctl(\"TIOCMGET\"): Inappropriate ioctl for device\n"
                    "avrdude error: expected signature for ATmega328P is 1E 95 0F\n"
                    "        double check chip or use -F to override this check\n",
                    kExited, kPort,
                    "avrdude failed on ttyUSB0: expected signature for ATmega328P is 1E 95 0F."},
        FailureCase{"OtherVersion6",
                    "avrdude: can't open config file \"/x/avrdude.conf\": No such file or "
                    "directory\n",
                    kExited, kPort,
                    "avrdude failed on ttyUSB0: can't open config file \"/x/avrdude.conf\": No "
                    "such file or directory."},
        FailureCase{"NothingSaid", "", kExited, kPort,
                    "avrdude failed on ttyUSB0 (exit status 1)."},
        FailureCase{
            "TimedOut", kStoppedWriting, RunResult::Ending::TimedOut, kPort,
            "avrdude on ttyUSB0 did not finish within 2 minutes and was stopped." + kRetrySafe},
        FailureCase{"Signalled", "", RunResult::Ending::Signalled, kPort,
                    "avrdude on ttyUSB0 was ended by signal 9." + kRetrySafe},
        FailureCase{"NotStarted", "", RunResult::Ending::NotStarted, kPort,
                    "avrdude could not be started: No such file or directory."}),
    CaseName());

}  // namespace
