// SPDX-License-Identifier: GPL-3.0-or-later
#include "upload/UploadRun.h"

#include <algorithm>
#include <filesystem>

#include <gtest/gtest.h>

#include "serial/FindController.h"
#include "shell/ProcessRunner.h"
#include "support/CaseName.h"
#include "support/FakeSerialPorts.h"
#include "support/FakeTemporaryFolders.h"
#include "support/TempDir.h"
#include "upload/Pause.h"
#include "upload/SignatureReader.h"
#include "upload/UploadView.h"

namespace {

namespace fs = std::filesystem;
using Ending = RunResult::Ending;

// Two complete bars of fifty marks, first for writing and then for reading back. The upload and
// verify steps take their percentages from these, so the order and the length of the bars matter.
const std::string kFlashOutput =
    "avrdude: writing 924 bytes flash ...\n\nWriting | " + std::string(50, '#') +
    " | 100% 0.15 s\n\navrdude: verifying flash memory against x.hex\n\nReading | " +
    std::string(50, '#') + " | 100% 0.12 s\n\navrdude: 924 bytes of flash verified\n";

// One thing the services saw, in the order they saw it.
using Events = std::vector<std::string>;

// The option's value in an argument vector: "--output-dir X", or "build.path=X".
std::string ValueOf(const std::vector<std::string>& words, const std::string& option) {
    for (std::size_t i = 0; i < words.size(); ++i) {
        // The bound check keeps an option that is the last word, with nothing after it, from
        // reading past the end.
        if (words[i] == option && i + 1 < words.size()) {
            return words[i + 1];
        }
        // The "=" is part of the match, so a longer option that merely begins with the same
        // letters is not taken. For "build.path=/tmp/x" the result starts just after the sign.
        if (words[i].starts_with(option + "=")) {
            return words[i].substr(option.size() + 1);
        }
    }
    // Empty stands for an absent option; OutputFolder relies on this to try the other compiler's
    // spelling.
    return {};
}

// Compiles as the real compilers do: <main file>.hex and its twin with the
// bootloader in the output folder. Flashes with avrdude's bars. A script per
// run may answer otherwise.
class FakeTools : public ProcessRunner {
public:
    // The defaults describe a compile that succeeds silently and leaves its files. The tables
    // below fill this by position, as in {Ending::Exited, 1, kNotInSync}, so the order of the
    // fields must stay as it is.
    struct Answer {
        Ending ending = Ending::Exited;
        // The signal number when the ending is Signalled, otherwise the exit code.
        int status = 0;
        std::string output;
        // Counts just for a compile that exits with 0; a flash or a failed compile leaves no files
        // whatever this says.
        bool writeHex = true;
        bool setCancel = false;  // the user presses Cancel while it runs
    };

    FakeTools(Events& events, std::atomic<bool>& cancel) : events_(events), cancel_(cancel) {}

    // The request and its event are noted first, so that runs which fail or are cancelled appear
    // in the record as well. Then the answer is chosen, the files are written, the cancel flag is
    // looked at, and the output is delivered before the result is returned.
    RunResult Run(const RunRequest& request) override {
        requests.push_back(request);
        const bool flash = request.program.ends_with("avrdude");
        // The event text is also the key into the script, for example "compile TW_010227_1003.ino"
        // or "flash TW_010227_1003.ino.hex". Changing its form means changing the keys in the
        // tables too.
        events_.push_back((flash ? "flash " : "compile ") + Sketch(request));
        // A run without a script entry succeeds, so a test needs to describe just the run it wants
        // to go wrong.
        Answer answer = flash ? Answer{Ending::Exited, 0, kFlashOutput, false} : Answer{};
        if (const auto scripted = script.find(events_.back()); scripted != script.end()) {
            answer = scripted->second;
        }
        // Like a real compiler, a failed run leaves no hex behind, so a later step cannot find one
        // by accident.
        if (!flash && answer.writeHex && answer.ending == Ending::Exited && answer.status == 0) {
            const std::string folder = OutputFolder(request);
            const std::string main = fs::path(Sketch(request)).filename().string();
            WriteFile(folder + "/" + main + ".hex", ":00000001FF\n");
            // The twin is there to be avoided: a run that picked it would show up as a different
            // flash event.
            WriteFile(folder + "/" + main + ".with_bootloader.hex", ":00000001FF\n");
        }
        // The flag is set before it is read just below, so a scripted cancel ends this same run
        // and not the next one.
        if (answer.setCancel) {
            cancel_.store(true);
        }
        // A cancel wins over the scripted ending, even where the tool would have exited with 0.
        if (request.cancel->load()) {
            answer.ending = Ending::Cancelled;
        }
        // Hands the text over five characters at a time, which cuts words, lines and progress bars
        // at arbitrary places. The reader therefore has to put the pieces together itself. The
        // last piece may be shorter, as substr stops at the end.
        for (std::size_t at = 0; at < answer.output.size(); at += 5) {
            request.onOutput(std::string_view(answer.output).substr(at, 5));
        }
        RunResult result;
        // The status goes into one field, the signal or the exit code, and the other keeps its
        // default.
        result.ending = answer.ending;
        (answer.ending == Ending::Signalled ? result.signal : result.exitCode) = answer.status;
        result.output = answer.output;
        result.reason = "No such file or directory";
        return result;
    }

    // The sketch file compiled, or the hex flashed.
    static std::string Sketch(const RunRequest& command) {
        // The file is the last argument of all three command forms. The vector must not be empty.
        const std::string& last = command.arguments.back();
        if (last.starts_with("flash:w:")) {
            // Cuts off the 8 characters of "flash:w:" in front and the 2 of ":i" behind, hence
            // size minus 10. For "flash:w:/tmp/b/x.hex:i" that is 22 - 10 = 12 characters,
            // "/tmp/b/x.hex", and the event then holds "x.hex".
            return fs::path(last.substr(8, last.size() - 10)).filename().string();
        }
        // arduino-cli is given the sketch's folder, the IDE its main file.
        const std::string name = fs::path(last).filename().string();
        // The word "compile" in front marks an arduino-cli command. The folder name does not tell
        // the extension, so ".ino" is assumed, as the Sketch helper further down produces.
        return command.arguments.front() == "compile" ? name + ".ino" : name;
    }

    static std::string OutputFolder(const RunRequest& command) {
        const std::string cli = ValueOf(command.arguments, "--output-dir");
        return cli.empty() ? ValueOf(command.arguments, "build.path") : cli;
    }

    std::map<std::string, Answer> script;  // by event
    // Compiles and flashes share one list in the order they ran, so with a single sketch index 0
    // is the compile and index 1 the flash.
    std::vector<RunRequest> requests;

private:
    Events& events_;
    std::atomic<bool>& cancel_;
};

class FakeSignatures : public SignatureReader {
public:
    explicit FakeSignatures(Events& events) : events_(events) {}

    // The attempt is recorded whether or not it is answered, which lets tests see the speeds tried
    // and their order.
    BoardReading Read(const std::string& device, int baud) override {
        events_.push_back("read " + device + " " + std::to_string(baud));
        const auto answer = answers.find({device, baud});
        if (answer != answers.end()) {
            return answer->second;
        }
        // A port and speed without an entry behave like a silent line: no bytes, not in sync and
        // no signature.
        return {Replied({}), false, std::nullopt};
    }

    void Answer(const std::string& device, int baud,
                ChipSignature signature = kAtmega328pSignature) {
        // A full success at this one speed. The other speed stays silent unless it is set as well.
        answers[{device, baud}] = {Replied({0x14, 0x10}), true, signature};
    }

    // Open to the tests for readings that Answer cannot build, such as a refused port or a
    // bootloader in sync that gives no signature.
    std::map<std::pair<std::string, int>, BoardReading> answers;

private:
    Events& events_;
};

class FakePause : public Pause {
public:
    FakePause(Events& events, std::atomic<bool>& cancel) : events_(events), cancel_(cancel) {}
    // Returns at once instead of sleeping, and leaves the requested time in the events. False
    // means that the wait was cancelled. The flag is set through the fixture's reference but read
    // from the argument, so the run has to pass on the flag it was given.
    bool Wait(std::chrono::milliseconds time, const std::atomic<bool>& cancel) override {
        events_.push_back("wait " + std::to_string(time.count()) + " ms");
        if (cancelWhileWaiting) {
            cancel_.store(true);
        }
        return !cancel.load();
    }
    bool cancelWhileWaiting = false;

private:
    Events& events_;
    std::atomic<bool>& cancel_;
};

class RecordingView : public UploadView {
public:
    // Keeps a copy of each list shown, so tests can follow the progress and not just see the end
    // state.
    void ShowSteps(const std::vector<UploadStep>& shown) override { steps.push_back(shown); }
    void ShowOutput(std::string_view text) override { output += text; }

    // The states of the steps as last shown, one "label: state" each.
    std::vector<std::string> States() const {
        std::vector<std::string> states;
        // Reads the latest list, so at least one must have been shown before this is called.
        for (const UploadStep& step : steps.back()) {
            states.push_back(step.label + ": " + std::string(StepStateText(step.state)));
        }
        return states;
    }

    std::vector<std::vector<UploadStep>> steps;
    std::string output;
};

// Puts the main file in a folder of the same name below "Arduino" in the root. The fixture's
// sketchbook folder is the root itself, so the libraries path and the sketch path in the expected
// arguments differ visibly. This builds names and creates no files.
SketchName Sketch(const std::string& root, const std::string& base) {
    return {base, ".ino", root + "/Arduino/" + base + "/" + base + ".ino"};
}

// Starts from a request that can succeed: one sketch, a given port and both tools. Just the
// board's answer is left out, so a test that wants an upload must call signatures.Answer first.
class UploadRunTest : public ::testing::Test {
protected:
    UploadRunTest() {
        request.sketchbookFolder = sketchbook.path();
        request.sketches = {Sketch(sketchbook.path(), "TW_010227_1003")};
        request.port = ComPortEntry::ForDevice("/dev/ttyUSB0");
        request.tools.compiler = Compiler{CompilerKind::ArduinoCli, "/usr/bin/arduino-cli"};
        request.tools.avrdude = Avrdude{"/usr/bin/avrdude", ""};
    }

    // The memory sketch goes to the front because the flag speaks of the first element. The flag
    // and the order have to change together.
    void MemoryFirst() {
        request.sketches.insert(request.sketches.begin(),
                                Sketch(sketchbook.path(), "Memory_010227_1003"));
        request.firstIsMemory = true;
    }

    // The tests start their uploads through here, so the removal of the build folders is checked
    // after failures and cancels too. A second call in the same test adds to the same events,
    // requests and shown steps, as nothing is cleared between runs.
    UploadOutcome Run() {
        UploadServices services{tools, ports, signatures, folders, pause, view};
        UploadOutcome outcome = RunUpload(request, services, cancel);
        EXPECT_EQ(folders.removed, folders.made) << "every build folder is removed";
        return outcome;
    }

    // The events of the tools only.
    Events ToolEvents() const {
        Events runs;
        std::ranges::copy_if(events, std::back_inserter(runs), [](const std::string& event) {
            return event.starts_with("compile ") || event.starts_with("flash ");
        });
        return runs;
    }

    TempDir sketchbook;
    // Declared ahead of the fakes that hold references to it. Members are destroyed in reverse
    // order, so the list and the flag below outlive them.
    Events events;
    // One flag for the run, the tools and the pause, so a cancel raised by any of the fakes
    // reaches the others.
    std::atomic<bool> cancel{false};
    FakeTools tools{events, cancel};
    FakeSerialPorts ports;
    FakeSignatures signatures{events};
    FakeTemporaryFolders folders;
    FakePause pause{events, cancel};
    RecordingView view;
    UploadRequest request;
};

TEST_F(UploadRunTest, CompilesThenFlashesTheApplicationHex) {
    signatures.Answer("/dev/ttyUSB0", 115200);
    const UploadOutcome outcome = Run();
    ASSERT_EQ(outcome.result, UploadOutcome::Result::Uploaded) << outcome.sentence;
    // The elapsed seconds at the end differ from run to run, so just the part before them is
    // compared.
    EXPECT_TRUE(outcome.status.starts_with("Uploaded TW_010227_1003.ino to ttyUSB0 in "))
        << outcome.status;
    EXPECT_EQ(outcome.port.name, "ttyUSB0");
    EXPECT_FALSE(outcome.memoryUploaded);
    // The board is read before anything is compiled, because its answer decides the fqbn. The
    // flash takes the plain hex and not the bootloader twin.
    EXPECT_EQ(events, (Events{"read /dev/ttyUSB0 115200", "compile TW_010227_1003.ino",
                              "flash TW_010227_1003.ino.hex"}));
    // Stops the test here if a run is missing, as the lines below index the list.
    ASSERT_EQ(tools.requests.size(), 2u);
    EXPECT_EQ(
        tools.requests[0].arguments,
        (std::vector<std::string>{"compile", "--fqbn", "arduino:avr:uno", "--libraries",
                                  sketchbook.path() + "/libraries", "--output-dir", folders.made[0],
                                  sketchbook.path() + "/Arduino/TW_010227_1003"}));
    EXPECT_EQ(tools.requests[0].timeout, kCompileTimeout);
    for (const RunRequest& run : tools.requests) {
        EXPECT_EQ(run.environment,
                  (std::vector<std::pair<std::string, std::string>>{{"LC_ALL", "C"}}))
            << "the tools' messages are read in English";
    }
    // The hex comes from the very folder the compiler was told to write to, and the baud rate is
    // the one the bootloader answered at.
    EXPECT_EQ(tools.requests[1].arguments,
              (std::vector<std::string>{
                  "-c", "arduino", "-p", "atmega328p", "-P", "/dev/ttyUSB0", "-b", "115200", "-D",
                  "-U", "flash:w:" + folders.made[0] + "/TW_010227_1003.ino.hex:i"}));
    EXPECT_EQ(view.States(),
              (Events{"Find the controller: done", "Compile TW_010227_1003.ino: done",
                      "Upload TW_010227_1003.ino: done", "Verify TW_010227_1003.ino: done"}));
    EXPECT_EQ(view.steps.back()[0].detail, "ttyUSB0: Arduino Uno (115200 baud bootloader)");
    // The command line itself is shown to the user along with the tool's output, so a failed
    // upload can be repeated by hand.
    EXPECT_NE(view.output.find("/usr/bin/avrdude -c arduino -p atmega328p"), std::string::npos);
    EXPECT_NE(view.output.find("avrdude: 924 bytes of flash verified"), std::string::npos);
}

// The progress bar follows the write, then the read back.
TEST_F(UploadRunTest, StepsFollowAvrdudesBars) {
    signatures.Answer("/dev/ttyUSB0", 115200);
    ASSERT_EQ(Run().result, UploadOutcome::Result::Uploaded);
    // With one sketch the steps are find, compile, upload and verify, so these are places 2 and 3.
    const std::size_t upload = 2;
    const std::size_t verify = 3;
    int lastUpload = 0;
    int lastVerify = 0;
    bool verifySeenRunning = false;
    // Looks at each list shown. The indexing needs the full plan from the first one on, so steps
    // may not be added as the run goes along. The percentages may stand still but never fall.
    for (const std::vector<UploadStep>& shown : view.steps) {
        EXPECT_GE(shown[upload].percent, lastUpload);
        EXPECT_GE(shown[verify].percent, lastVerify);
        lastUpload = shown[upload].percent;
        lastVerify = shown[verify].percent;
        // The second bar belongs to the verify step. By the time it runs, the upload step has to
        // be done and at 100, or the two would appear to overlap.
        if (shown[verify].state == StepState::Running) {
            verifySeenRunning = true;
            EXPECT_EQ(shown[upload].state, StepState::Done);
            EXPECT_EQ(shown[upload].percent, 100);
        }
    }
    // Without this the checks inside the branch above could be skipped altogether and the test
    // would still pass.
    EXPECT_TRUE(verifySeenRunning);
    EXPECT_EQ(lastVerify, 100);
}

// The board per the speed its bootloader answered at, the chip's signature
// and the Settings choice.
struct BoardCase {
    std::string name;
    BoardChoice choice;
    // The one speed that gets an answer; the other stays silent.
    int answersAt;
    ChipSignature signature;
    std::string fqbn;      // empty: nothing compiled
    std::string sentence;  // with no fqbn
};

// The fixture already derives from ::testing::Test, so the parameter comes from
// WithParamInterface. TestWithParam would bring in Test a second time.
class UploadBoardCases : public UploadRunTest, public ::testing::WithParamInterface<BoardCase> {};

TEST_P(UploadBoardCases, BoardAndSpeed) {
    const BoardCase& c = GetParam();
    request.board = c.choice;
    signatures.Answer("/dev/ttyUSB0", c.answersAt, c.signature);
    const UploadOutcome outcome = Run();
    Events reads;
    std::ranges::copy_if(events, std::back_inserter(reads),
                         [](const std::string& e) { return e.starts_with("read "); });
    // Holds for the rows that answer at 57600 too: the read at 115200 gets silence and the next
    // one succeeds.
    EXPECT_EQ(reads.front(), "read /dev/ttyUSB0 115200") << "a port given is asked fast first";
    if (c.fqbn.empty()) {
        EXPECT_EQ(outcome.result, UploadOutcome::Result::Failed);
        EXPECT_EQ(outcome.sentence, c.sentence);
        // A refused board stops the run before the compiler starts, not just before the flash.
        EXPECT_TRUE(tools.requests.empty());
        return;
    }
    ASSERT_EQ(outcome.result, UploadOutcome::Result::Uploaded) << outcome.sentence;
    EXPECT_EQ(ValueOf(tools.requests[0].arguments, "--fqbn"), c.fqbn);
    // avrdude gets the speed that was answered, not the one that goes with the chosen board. In
    // the row of the chosen Uno at the legacy speed this is 57600, although the sketch is compiled
    // for arduino:avr:uno.
    EXPECT_EQ(ValueOf(tools.requests[1].arguments, "-b"), std::to_string(c.answersAt));
    EXPECT_EQ(outcome.port.fast, c.answersAt == 115200);
}

// With Detect, speed and signature decide together. A board chosen in Settings overrides both: the
// last row answers at 115200 with 1E 95 14, which detection refuses, and is still compiled for the
// chosen Diecimila entry.
INSTANTIATE_TEST_SUITE_P(
    Boards, UploadBoardCases,
    ::testing::Values(
        BoardCase{"DetectedUno", BoardChoice::Detect, 115200, kAtmega328pSignature,
                  "arduino:avr:uno", ""},
        BoardCase{"DetectedOlderBoard", BoardChoice::Detect, 57600, kAtmega328pSignature,
                  "arduino:avr:diecimila:cpu=atmega328", ""},
        BoardCase{"OtherChipRefused",
                  BoardChoice::Detect,
                  115200,
                  {0x1E, 0x98, 0x01},
                  "",
                  "The board on ttyUSB0 is not a board TWGen can upload to (signature 1E 98 "
                  "01)."},
        BoardCase{"ChosenUnoAtTheLegacySpeed", BoardChoice::Uno, 57600, kAtmega328pSignature,
                  "arduino:avr:uno", ""},
        BoardCase{"ChosenOlderBoardOverridesTheSignature",
                  BoardChoice::Diecimila,
                  115200,
                  {0x1E, 0x95, 0x14},
                  "arduino:avr:diecimila:cpu=atmega328",
                  ""}),
    CaseName());

// Answering at 57600 also shows that the detected board reaches the IDE's "--board" option, and
// that the build path is the private folder.
TEST_F(UploadRunTest, Ide1CompilesIntoTheBuildPath) {
    request.tools.compiler = Compiler{CompilerKind::Ide1, "/usr/bin/arduino"};
    signatures.Answer("/dev/ttyUSB0", 57600);
    ASSERT_EQ(Run().result, UploadOutcome::Result::Uploaded);
    EXPECT_EQ(ValueOf(tools.requests[0].arguments, "build.path"), folders.made[0]);
    EXPECT_EQ(ValueOf(tools.requests[0].arguments, "--board"),
              "arduino:avr:diecimila:cpu=atmega328");
}

TEST_F(UploadRunTest, MemorySketchFirstThenTheControllerSketch) {
    MemoryFirst();
    signatures.Answer("/dev/ttyUSB0", 115200);
    const UploadOutcome outcome = Run();
    ASSERT_EQ(outcome.result, UploadOutcome::Result::Uploaded) << outcome.sentence;
    // Reported apart from the result so that the caller can tell that the values reached the
    // board, even when a later step fails.
    EXPECT_TRUE(outcome.memoryUploaded);
    EXPECT_TRUE(outcome.status.starts_with(
        "Uploaded Memory_010227_1003.ino and TW_010227_1003.ino to ttyUSB0 in "));
    // Both compile before anything is flashed; the values are stored before
    // the controller sketch's flash resets the board.
    EXPECT_EQ(events, (Events{"read /dev/ttyUSB0 115200", "compile Memory_010227_1003.ino",
                              "compile TW_010227_1003.ino", "flash Memory_010227_1003.ino.hex",
                              "wait 3000 ms", "flash TW_010227_1003.ino.hex"}));
    // The wait is a step of its own between the memory sketch's verify and the next upload, so the
    // user can see why nothing seems to happen.
    EXPECT_EQ(view.States(),
              (Events{"Find the controller: done", "Compile Memory_010227_1003.ino: done",
                      "Compile TW_010227_1003.ino: done", "Upload Memory_010227_1003.ino: done",
                      "Verify Memory_010227_1003.ino: done",
                      "Let the memory sketch store the values: done",
                      "Upload TW_010227_1003.ino: done", "Verify TW_010227_1003.ino: done"}));
    EXPECT_EQ(folders.made.size(), 2u) << "a private folder for each sketch";
}

TEST_F(UploadRunTest, MemorySketchAlone) {
    request.sketches = {Sketch(sketchbook.path(), "Memory_010227_1003")};
    request.firstIsMemory = true;
    signatures.Answer("/dev/ttyUSB0", 115200);
    const UploadOutcome outcome = Run();
    ASSERT_EQ(outcome.result, UploadOutcome::Result::Uploaded);
    EXPECT_TRUE(outcome.memoryUploaded);
    EXPECT_EQ(ToolEvents(),
              (Events{"compile Memory_010227_1003.ino", "flash Memory_010227_1003.ino.hex"}));
    // The wait protects the values from the reset of a following flash. With no second sketch
    // there is none, and the run ends at once.
    EXPECT_EQ(std::ranges::count(events, "wait 3000 ms"), 0);
}

// A step that fails stops the upload: nothing is flashed after it.
struct FailureCase {
    std::string name;
    // Must match the event text exactly; a key that matches nothing would leave the run
    // successful.
    std::string failingRun;  // the event that fails
    FakeTools::Answer answer;
    Events runs;             // the tools run, in order
    std::string failedStep;  // the step shown failed
    std::string sentence;
    // True once the memory sketch's flash has finished, even though the upload as a whole fails
    // later.
    bool memoryUploaded;
};

class UploadFailureCases : public UploadRunTest,
                           public ::testing::WithParamInterface<FailureCase> {};

// Each row has both sketches, so there are steps before and after the failing one to compare.
TEST_P(UploadFailureCases, LaterStepsAreNotRun) {
    const FailureCase& c = GetParam();
    MemoryFirst();
    signatures.Answer("/dev/ttyUSB0", 115200);
    tools.script[c.failingRun] = c.answer;
    const UploadOutcome outcome = Run();
    EXPECT_EQ(outcome.result, UploadOutcome::Result::Failed);
    EXPECT_EQ(outcome.sentence, c.sentence);
    EXPECT_EQ(outcome.memoryUploaded, c.memoryUploaded);
    EXPECT_EQ(ToolEvents(), c.runs);
    // Turns true at the failed step. The steps before it must be done and those after it not run,
    // so a single pass checks the whole list.
    bool after = false;
    for (const UploadStep& step : view.steps.back()) {
        if (step.label == c.failedStep) {
            EXPECT_EQ(step.state, StepState::Failed);
            after = true;
        } else {
            EXPECT_EQ(step.state, after ? StepState::NotRun : StepState::Done) << step.label;
        }
    }
    // Catches a label in the table that matches no step.
    EXPECT_TRUE(after) << "no step " << c.failedStep;
}

const std::string kNotInSync =
    "avrdude error: programmer is not responding\n"
    "avrdude warning: attempt 10 of 10: not in sync: resp=0x00\n";

// The two flash rows differ in what avrdude printed before it failed. Without any bar the upload
// step is the one that failed, and nothing was written. With both bars complete and a mismatch
// reported, the upload counts as done and the verify step fails. The row without a hex exits with
// 0, so success of the compiler alone does not let the run go on.
INSTANTIATE_TEST_SUITE_P(
    Failures, UploadFailureCases,
    ::testing::Values(
        FailureCase{"MissingHeader",
                    "compile TW_010227_1003.ino",
                    {Ending::Exited, 1,
                     "TW_010227_1003.ino:3:10: fatal error: Tidewarden.h: No such file or "
                     "directory\nError during build: exit status 1\n"},
                    {"compile Memory_010227_1003.ino", "compile TW_010227_1003.ino"},
                    "Compile TW_010227_1003.ino",
                    "The sketch needs Tidewarden.h, which is not installed. Put its library in "
                    "~/Arduino/libraries (see Help > Check Setup).",
                    false},
        FailureCase{"CompilerSaysNothing",
                    "compile Memory_010227_1003.ino",
                    {Ending::Exited, 2, ""},
                    {"compile Memory_010227_1003.ino"},
                    "Compile Memory_010227_1003.ino",
                    "arduino-cli failed with exit status 2 and gave no reason.",
                    false},
        FailureCase{"CompilerTimedOut",
                    "compile Memory_010227_1003.ino",
                    {Ending::TimedOut, 0, ""},
                    {"compile Memory_010227_1003.ino"},
                    "Compile Memory_010227_1003.ino",
                    "arduino-cli did not finish within 10 minutes and was stopped.",
                    false},
        FailureCase{"NoApplicationHex",
                    "compile TW_010227_1003.ino",
                    {Ending::Exited, 0, "", false},
                    {"compile Memory_010227_1003.ino", "compile TW_010227_1003.ino"},
                    "Compile TW_010227_1003.ino",
                    "The compiler reported success but wrote no TW_010227_1003.ino.hex, so "
                    "there is nothing to upload.",
                    false},
        FailureCase{"MemoryFlashNotInSync",
                    "flash Memory_010227_1003.ino.hex",
                    {Ending::Exited, 1, kNotInSync},
                    {"compile Memory_010227_1003.ino", "compile TW_010227_1003.ino",
                     "flash Memory_010227_1003.ino.hex"},
                    "Upload Memory_010227_1003.ino",
                    "The bootloader on ttyUSB0 did not answer avrdude (not in sync), so nothing "
                    "was written. The controller keeps its bootloader, so a retry is safe.",
                    false},
        FailureCase{
            "ControllerVerifyMismatch",
            "flash TW_010227_1003.ino.hex",
            {Ending::Exited, 1,
             "\nWriting | " + std::string(50, '#') + " | 100% 0.15 s\n\nReading | " +
                 std::string(50, '#') + " | 100% 0.12 s\n\navrdude error: verification mismatch\n"},
            {"compile Memory_010227_1003.ino", "compile TW_010227_1003.ino",
             "flash Memory_010227_1003.ino.hex", "flash TW_010227_1003.ino.hex"},
            "Verify TW_010227_1003.ino",
            "The flash read back from the controller on ttyUSB0 differs from the sketch "
            "written (verification failed). The controller keeps its bootloader, so a "
            "retry is safe.",
            true}),
    CaseName());

// The folder is needed before the compiler can be told where to write, so a refusal ends the run
// with the system's reason in the sentence.
TEST_F(UploadRunTest, NoPrivateFolderNoCompile) {
    signatures.Answer("/dev/ttyUSB0", 115200);
    folders.refuse = true;
    const UploadOutcome outcome = Run();
    EXPECT_EQ(outcome.sentence,
              "TWGen could not make a private temporary folder for the compiler: No space left "
              "on device.");
    EXPECT_TRUE(tools.requests.empty());
}

TEST_F(UploadRunTest, MissingToolsStopBeforeTheBoardIsAsked) {
    // The compiler is still there in this first run, so the sentence is about avrdude. In the
    // second run both are gone and the compiler is named first.
    request.tools.avrdude.reset();
    EXPECT_EQ(Run().sentence, kNoAvrdudeSentence);
    request.tools.compiler.reset();
    const UploadOutcome outcome = Run();
    EXPECT_EQ(outcome.sentence, kNoCompilerSentence);
    // Covers both runs, as the events are never cleared: not even the board was read.
    EXPECT_TRUE(events.empty());
    // The missing compiler is shown at the compile step although the step before it never ran.
    // Failed steps are therefore not always preceded by done ones.
    EXPECT_EQ(view.States()[1], "Compile TW_010227_1003.ino: failed");
    EXPECT_EQ(view.States()[0], "Find the controller: not run");
}

// Cancel ends the tool that runs; nothing after it runs, and the folders go.
struct CancelCase {
    std::string name;
    std::string cancelledRun;  // empty: cancelled while the memory values are stored
    Events events;
    std::string cancelledStep;
    bool memoryUploaded;
};

class UploadCancelCases : public UploadRunTest, public ::testing::WithParamInterface<CancelCase> {};

TEST_P(UploadCancelCases, NothingRunsAfterCancel) {
    const CancelCase& c = GetParam();
    MemoryFirst();
    signatures.Answer("/dev/ttyUSB0", 115200);
    if (c.cancelledRun.empty()) {
        pause.cancelWhileWaiting = true;
    } else {
        // The tool would succeed and write its hex; the last true is the user's cancel during the
        // run. Cancelled must win over that success.
        tools.script[c.cancelledRun] = {Ending::Exited, 0, "", true, true};
    }
    const UploadOutcome outcome = Run();
    EXPECT_EQ(outcome.result, UploadOutcome::Result::Cancelled);
    EXPECT_EQ(outcome.memoryUploaded, c.memoryUploaded);
    // Compares the full list, reads and waits included, so anything started after the cancel would
    // show up.
    EXPECT_EQ(events, c.events);
    for (const UploadStep& step : view.steps.back()) {
        if (step.label == c.cancelledStep) {
            EXPECT_EQ(step.state, StepState::Cancelled);
        } else {
            // No step may be left running or marked as failed: a cancel is not an error.
            EXPECT_TRUE(step.state == StepState::Done || step.state == StepState::NotRun)
                << step.label;
        }
    }
}

// A flash that is cut short does not count as an upload of the values. In the last row the flash
// had already finished when the wait was cancelled, so they count as uploaded although the
// controller sketch was never written.
INSTANTIATE_TEST_SUITE_P(
    Cancels, UploadCancelCases,
    ::testing::Values(CancelCase{"DuringTheCompile",
                                 "compile Memory_010227_1003.ino",
                                 {"read /dev/ttyUSB0 115200", "compile Memory_010227_1003.ino"},
                                 "Compile Memory_010227_1003.ino",
                                 false},
                      CancelCase{"DuringTheFlash",
                                 "flash Memory_010227_1003.ino.hex",
                                 {"read /dev/ttyUSB0 115200", "compile Memory_010227_1003.ino",
                                  "compile TW_010227_1003.ino", "flash Memory_010227_1003.ino.hex"},
                                 "Upload Memory_010227_1003.ino",
                                 false},
                      CancelCase{"WhileTheValuesAreStored",
                                 "",
                                 {"read /dev/ttyUSB0 115200", "compile Memory_010227_1003.ino",
                                  "compile TW_010227_1003.ino", "flash Memory_010227_1003.ino.hex",
                                  "wait 3000 ms"},
                                 "Let the memory sketch store the values",
                                 true}),
    CaseName());

// Without a port the ports are searched as Find Controller does.
TEST_F(UploadRunTest, SearchUsesTheOneControllerFound) {
    // No port in the request is what starts the search.
    request.port.reset();
    ports.SetDevices({"/dev/ttyS0", "/dev/ttyUSB0"});
    ports.AnswerSync("/dev/ttyUSB0", 57600);
    // The search and the signature reading use separate fakes, so the same port has to answer in
    // both.
    signatures.Answer("/dev/ttyUSB0", 57600);
    const UploadOutcome outcome = Run();
    ASSERT_EQ(outcome.result, UploadOutcome::Result::Uploaded) << outcome.sentence;
    EXPECT_EQ(events.front(), "read /dev/ttyUSB0 57600")
        << "the speed the search found is asked first";
    EXPECT_EQ(ValueOf(tools.requests[1].arguments, "-P"), "/dev/ttyUSB0");
}

TEST_F(UploadRunTest, SearchWithSeveralControllersAsksForOne) {
    request.port.reset();
    ports.SetDevices({"/dev/ttyUSB0", "/dev/ttyACM0", "/dev/ttyS0"});
    ports.AnswerSync("/dev/ttyUSB0", 115200);
    ports.AnswerSync("/dev/ttyACM0", 57600);
    const UploadOutcome outcome = Run();
    ASSERT_EQ(outcome.result, UploadOutcome::Result::ChoosePort);
    // The silent ttyS0 is left out, and the two that answered keep the order of the device list.
    ASSERT_EQ(outcome.ports.size(), 2u);
    EXPECT_EQ(outcome.ports[0].name, "ttyUSB0");
    EXPECT_EQ(outcome.ports[1].name, "ttyACM0");
    EXPECT_TRUE(events.empty()) << "nothing read or run before the choice";
}

TEST_F(UploadRunTest, SearchWithoutControllerGivesTheListWithReasons) {
    request.port.reset();
    ports.SetDevices({"/dev/ttyUSB0", "/dev/ttyS0"});
    // Both speeds are set because the search tries each of them; the one left out would count as
    // silent.
    ports.SetExchange("/dev/ttyS0", 115200, Failed(SerialExchange::Outcome::PermissionDenied));
    ports.SetExchange("/dev/ttyS0", 57600, Failed(SerialExchange::Outcome::PermissionDenied));
    const UploadOutcome outcome = Run();
    EXPECT_EQ(outcome.result, UploadOutcome::Result::Failed);
    EXPECT_EQ(outcome.sentence, "No controller answered on any serial port.");
    ASSERT_EQ(outcome.ports.size(), 2u);
    // Nothing was scripted for ttyUSB0, so this is the wording for a port that opens but stays
    // silent.
    EXPECT_EQ(outcome.ports[0].reason, "No answer at 115200 or 57600 baud");
    EXPECT_EQ(outcome.ports[1].reason, "Permission denied");
    EXPECT_TRUE(events.empty());
    EXPECT_EQ(view.steps.back()[0].detail, "") << "no progress of the search left as its detail";

    // An empty list and a list that cannot be read are different situations with different
    // messages; the missing value below stands for the second.
    ports.SetDevices({});
    EXPECT_EQ(Run().sentence, kNoComPortsMessage);
    ports.SetLists({std::nullopt});
    EXPECT_EQ(Run().sentence, kComPortListErrorMessage);
}

TEST_F(UploadRunTest, GivenPortWithoutControllerSaysWhy) {
    // Another program holding the port does not stop the attempt. It is added to the explanation
    // after the result for each speed.
    ports.SetHolders("/dev/ttyUSB0", {{"minicom", 77}});
    signatures.answers[{"/dev/ttyUSB0", 115200}] = {Replied({}), false, std::nullopt};
    // A single byte is an answer but not the full sync reply, so the sentence quotes what was
    // received instead of calling the port silent.
    signatures.answers[{"/dev/ttyUSB0", 57600}] = {Replied({0x14}), false, std::nullopt};
    const UploadOutcome outcome = Run();
    EXPECT_EQ(outcome.sentence,
              "No controller answered on ttyUSB0. At 115200 baud, no answer; at 57600 baud, an "
              "answer that is not the bootloader's sync reply (received 14); the port is also "
              "open in minicom (process 77).");
    EXPECT_EQ(events, (Events{"read /dev/ttyUSB0 115200", "read /dev/ttyUSB0 57600"}));

    // The same refusal at both speeds is told once, without the speeds. The group turns the reason
    // into advice, and the program still holding the port goes unmentioned.
    SerialExchange denied = Failed(SerialExchange::Outcome::PermissionDenied);
    denied.group = "dialout";
    signatures.answers[{"/dev/ttyUSB0", 115200}] = {denied, false, std::nullopt};
    signatures.answers[{"/dev/ttyUSB0", 57600}] = {denied, false, std::nullopt};
    EXPECT_EQ(Run().sentence,
              "No controller answered on ttyUSB0. Permission denied; add your account to the "
              "group 'dialout' (`sudo usermod -aG dialout $USER`), then log in again.");
    EXPECT_TRUE(tools.requests.empty());
}

TEST_F(UploadRunTest, InSyncWithoutSignatureUploadsNothing) {
    // In sync but without a signature: the bootloader is there, yet the chip is unknown, so not
    // even a compile is started.
    signatures.answers[{"/dev/ttyUSB0", 115200}] = {Replied({0x14, 0x10}), true, std::nullopt};
    EXPECT_EQ(Run().sentence,
              "The bootloader on ttyUSB0 answered but did not give its chip's signature, so "
              "nothing was uploaded.");
    EXPECT_TRUE(tools.requests.empty());
}

TEST(UploadedStatus, NamesEverySketchAndThePort) {
    // The paths are empty because the status is made from the name and the extension alone.
    const std::vector<SketchName> three{
        {"Memory_1", ".ino", ""}, {"TW_1", ".pde", ""}, {"TW_2", ".ino", ""}};
    EXPECT_EQ(UploadedStatus({three[1]}, "ttyUSB0", std::chrono::seconds(14)),
              "Uploaded TW_1.pde to ttyUSB0 in 14 s");
    // Three names show the joining rule: a comma between the earlier ones and "and" before the
    // last.
    EXPECT_EQ(UploadedStatus(three, "ttyACM0", std::chrono::seconds(31)),
              "Uploaded Memory_1.ino, TW_1.pde and TW_2.ino to ttyACM0 in 31 s");
}

}  // namespace
