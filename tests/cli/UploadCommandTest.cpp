// SPDX-License-Identifier: GPL-3.0-or-later
#include <dirent.h>
#include <fcntl.h>
#include <signal.h>
#include <sys/wait.h>
#include <unistd.h>

#include <chrono>
#include <filesystem>
#include <map>
#include <optional>
#include <string>
#include <thread>
#include <vector>

#include <gtest/gtest.h>

#include "platform/PosixSerialPorts.h"
#include "serial/ProbePort.h"
#include "support/BootloaderStandIn.h"
#include "support/CaseName.h"
#include "support/SimulatedBoard.h"
#include "support/TempDir.h"
#include "support/TwgenHome.h"
#include "support/UploadTools.h"
#include "upload/UploadTools.h"

// twgen --upload against the simulated board, with the stand-in compiler and
// the real avrdude on the home's PATH: the flash holds the application, the
// memory sketch runs before the controller sketch, Ctrl-C leaves no tool
// running and the board in its bootloader; and each way it fails.

namespace {

namespace fs = std::filesystem;
using Bootloader = SimulatedBoard::Bootloader;

// A home with arduino-cli (and its AVR core) and avrdude on PATH, each when asked.
class UploadHome : public TwgenHome {
public:
    // The two flags leave out one tool each, for the tests of a missing tool.
    UploadHome(bool compiler = true, bool avrdude = true) {
        InstallUploadTools(path(), compiler, avrdude);
    }

    // The environment replaces the test's own. PATH holds only the home's bin folder, so a
    // compiler or avrdude installed on the machine cannot stand in for one left out, and the empty
    // display variables leave the program no screen.
    std::map<std::string, std::string> Environment(
        std::map<std::string, std::string> more = {}) const {
        // Inserting into a map keeps the entries that are there already, so what the caller passes
        // in wins over these defaults.
        more.insert({{"HOME", path()},
                     {"XDG_CONFIG_HOME", *this / ".config"},
                     {"PATH", *this / "bin"},
                     {"DISPLAY", ""},
                     {"WAYLAND_DISPLAY", ""},
                     {"QT_QPA_PLATFORM", ""}});
        return more;
    }

    ProgramResult Upload(const std::vector<std::string>& arguments,
                         const std::map<std::string, std::string>& more = {}) const {
        return RunProgram(TWGEN_EXECUTABLE, arguments, Environment(more));
    }

    // Whether a process whose environment names this home is still running.
    bool AnyToolLeft() const {
        // Child processes inherit HOME, and each home has its own path, so this entry marks the
        // program and the tools it started, even those that have lost their parent.
        const std::string mark = "HOME=" + path();
        for (const auto& entry : fs::directory_iterator("/proc")) {
            const std::string name = entry.path().filename().string();
            // Only the folders of /proc named by a number are processes.
            if (name.find_first_not_of("0123456789") != std::string::npos) {
                continue;
            }
            const std::string environ = ReadFile(entry.path() / "environ");
            // Entries in environ end with a null byte. With it in the search, a home /tmp/a1 is
            // not found in a process whose home is /tmp/a12.
            if (environ.find(mark + '\0') != std::string::npos) {
                return true;
            }
        }
        return false;
    }
};

struct BoardCase {
    std::string name;
    Bootloader bootloader;
};

// Runs once for each bootloader, as the board behaves differently with each of them.
class UploadToBoard : public ::testing::TestWithParam<BoardCase> {};

TEST_P(UploadToBoard, ControllerSketchIsFlashedAndTheSettingsFileIsNotWritten) {
    SimulatedBoard board(GetParam().bootloader);
    UploadHome home;
    const ProgramResult run = home.Upload({"--upload", "controller", "--port", board.device()});
    ASSERT_EQ(run.status, 0) << run.err;
    EXPECT_NE(run.err.find("Uploaded TW_"), std::string::npos) << run.err;
    EXPECT_NE(run.out.find("/Arduino/TW_"), std::string::npos) << "the sketch written is listed";
    // The whole flash is compared, with the bootloader as part of the expected image, so an upload
    // that damaged the bootloader would fail although the sketch was written.
    EXPECT_EQ(
        board.Stop().flash,
        FlashImage({ControllerSketchHex(), SimulatedBoard::BootloaderHex(GetParam().bootloader)}));
    // The upload works with the default settings of an empty home and must not save them.
    EXPECT_FALSE(fs::exists(home.StorePath()));
}

INSTANTIATE_TEST_SUITE_P(Bootloaders, UploadToBoard,
                         ::testing::Values(BoardCase{"Optiboot", Bootloader::Optiboot},
                                           BoardCase{"AtmegaBoot", Bootloader::AtmegaBoot}),
                         CaseName());

TEST(UploadCommand, WithMemoryTheMemorySketchRunsBeforeTheControllerSketch) {
    SimulatedBoard board(Bootloader::Optiboot);
    UploadHome home;
    const ProgramResult run =
        home.Upload({"--upload", "controller", "--with-memory", "--port", board.device()});
    ASSERT_EQ(run.status, 0) << run.err;
    // The paths are listed in the order of the work. If the memory sketch is missing, find gives
    // npos, the largest value, and the check fails as well.
    EXPECT_LT(run.out.find("/Arduino/Memory_"), run.out.find("/Arduino/TW_")) << run.out;
    const SimulatedBoard::Memories memories = board.Stop();
    // The controller sketch replaces the memory sketch in flash, so this shows the end state only;
    // that the memory sketch ran is seen in the EEPROM below.
    EXPECT_EQ(memories.flash, FlashImage({ControllerSketchHex(),
                                          SimulatedBoard::BootloaderHex(Bootloader::Optiboot)}));
    // The memory sketch marks the EEPROM when it runs, before the second flash.
    const std::string mark = "memory sketch ran";
    // Must stop the test when it fails: the range built below would otherwise run past the end of
    // the EEPROM.
    ASSERT_GE(memories.eeprom.size(), mark.size());
    EXPECT_EQ(std::string(memories.eeprom.begin(), memories.eeprom.begin() + mark.size()), mark);
}

// A twgen run that is sent SIGINT once its standard error shows the text.
struct Interrupted {
    // Stays -1 when the pipe could not be made, and is -1 too for a program ended by a signal
    // instead of leaving by itself.
    int status = -1;
    std::string err;
};

// Starts the program with its standard error on a pipe and reads until that pipe closes. Once the
// awaited text has come, it sends SIGINT to the program's process alone, so ending the tools is
// left to the program.
Interrupted InterruptWhenShown(const UploadHome& home, const std::vector<std::string>& arguments,
                               const std::map<std::string, std::string>& more,
                               const std::string& shown) {
    Interrupted run;
    int errPipe[2];
    // With O_CLOEXEC both ends vanish from the child at exec. The copy that dup2 makes as
    // descriptor 2 does not inherit the flag and stays open.
    if (::pipe2(errPipe, O_CLOEXEC) != 0) {
        return run;
    }
    std::vector<std::string> environment;
    for (const auto& [name, value] : home.Environment(more)) {
        environment.push_back(name + "=" + value);
    }
    // The pointers are taken only after the list of strings is complete, because a growing vector
    // moves its strings and would leave earlier pointers dangling. The argument words below follow
    // the same order.
    std::vector<char*> envp;
    for (std::string& variable : environment) {
        envp.push_back(variable.data());
    }
    // execve finds the end of both lists by a null pointer.
    envp.push_back(nullptr);
    std::vector<std::string> words{TWGEN_EXECUTABLE};
    words.insert(words.end(), arguments.begin(), arguments.end());
    std::vector<char*> argv;
    for (std::string& word : words) {
        argv.push_back(word.data());
    }
    argv.push_back(nullptr);
    // All strings and lists are ready before the fork, so the child has nothing to allocate. That
    // matters if another thread held the allocator's lock at the fork.
    const pid_t child = ::fork();
    if (child == 0) {
        // Input and output go to /dev/null; only standard error is watched.
        const int none = ::open("/dev/null", O_RDWR);
        ::dup2(none, 0);
        ::dup2(none, 1);
        ::dup2(errPipe[1], 2);
        ::execve(TWGEN_EXECUTABLE, argv.data(), envp.data());
        ::_exit(127);
    }
    ::close(errPipe[1]);
    // The parent's write end has to be closed by now. Held open, it would keep read from ever
    // reporting the end, and the loop would not finish.
    char buffer[256];
    bool sent = false;
    for (ssize_t count; (count = ::read(errPipe[0], buffer, sizeof buffer)) > 0;) {
        run.err.append(buffer, static_cast<std::size_t>(count));
        // The search covers everything read so far, as a step's text may be split between two
        // reads. The flag keeps later reads from sending a second signal.
        if (!sent && run.err.find(shown) != std::string::npos) {
            // The tool has started once its step is shown; give it a moment to be at work.
            std::this_thread::sleep_for(std::chrono::milliseconds(200));
            ::kill(child, SIGINT);
            sent = true;
        }
    }
    ::close(errPipe[0]);
    // Waiting also collects the child, so it does not stay behind as a zombie.
    int status = 0;
    ::waitpid(child, &status, 0);
    run.status = WIFEXITED(status) ? WEXITSTATUS(status) : -1;
    return run;
}

// One moment to interrupt: the text that announces the step, and what the environment needs for
// it.
struct CancelCase {
    std::string name;
    std::string shown;  // the step the Ctrl-C comes in
    std::map<std::string, std::string> environment;
};

class CancelUpload : public ::testing::TestWithParam<CancelCase> {};

TEST_P(CancelUpload, CtrlCEndsTheToolAndTheBoardStillAnswersItsBootloader) {
    const CancelCase& c = GetParam();
    SimulatedBoard board(Bootloader::Optiboot);
    UploadHome home;
    const Interrupted run = InterruptWhenShown(
        home, {"--upload", "controller", "--port", board.device()}, c.environment, c.shown);
    // 130 is 128 plus 2, the number of SIGINT. The helper gives -1 for a process killed by the
    // signal, so the program has to catch it and exit with this status itself.
    EXPECT_EQ(run.status, 130) << run.err;
    EXPECT_NE(run.err.find("twgen: stopped"), std::string::npos) << run.err;
    EXPECT_FALSE(home.AnyToolLeft()) << "the tool and its children were ended";
    PosixSerialPorts ports(board.device(), ProbeTiming{std::chrono::milliseconds(3000),
                                                       std::chrono::milliseconds(300)});
    // The probe opens the port anew after the program has gone. An answer shows that the port was
    // released and that the bootloader survived the interruption.
    EXPECT_TRUE(ProbePort(ports, board.device(), board.baud()).answered);
}

// The compile step gets STANDIN_HANG in its environment; the flash step is interrupted without any
// addition.
INSTANTIATE_TEST_SUITE_P(
    Steps, CancelUpload,
    ::testing::Values(CancelCase{"DuringTheCompile", "Compile TW_", {{"STANDIN_HANG", "1"}}},
                      CancelCase{"DuringTheFlash", "Upload TW_", {}}),
    CaseName());

// One way for an upload to fail: the tools present, what is at the port, and the sentence the user
// must see.
struct FailureCase {
    std::string name;
    bool compiler;
    bool avrdude;
    bool board;  // a simulated board on the port, else a silent line
    std::map<std::string, std::string> environment;
    // The word DEVICE in it stands for the port's name, which is known only once the port has been
    // opened.
    std::string sentence;
};

class UploadFailure : public ::testing::TestWithParam<FailureCase> {};

TEST_P(UploadFailure, ExitsWithOneAndTheReason) {
    const FailureCase& c = GetParam();
    UploadHome home(c.compiler, c.avrdude);
    // Just one of the two is filled. Both live to the end of the test, so the device stays there
    // for the whole run.
    std::optional<SimulatedBoard> board;
    std::optional<BootloaderStandIn> silent;
    std::string device;
    if (c.board) {
        device = board.emplace(Bootloader::Optiboot).device();
    } else {
        device = silent.emplace(BootloaderStandIn::Silent()).device();
    }
    const ProgramResult run =
        home.Upload({"--upload", "controller", "--port", device}, c.environment);
    EXPECT_EQ(run.status, 1) << run.err;
    std::string sentence = c.sentence;
    // Puts the name without its "/dev/" in place of the six letters: for /dev/pts/3 the sentence
    // says pts/3. Sentences without the word are used as they are.
    if (const std::size_t at = sentence.find("DEVICE"); at != std::string::npos) {
        sentence.replace(at, 6, device.substr(5));
    }
    EXPECT_NE(run.err.find("twgen: " + sentence), std::string::npos) << run.err;
    EXPECT_FALSE(fs::exists(home.StorePath()));
    // On a real board the flash must hold the bootloader alone, as it did before the run: the
    // failure came before anything was written.
    if (board) {
        EXPECT_EQ(board->Stop().flash,
                  FlashImage({SimulatedBoard::BootloaderHex(Bootloader::Optiboot)}))
            << "nothing was flashed";
    }
}

// MissingHeader has both tools and a board, so only the header is wanting. NoCompiler and
// NoAvrdude sit on a silent line and still expect the sentence about the tool, so a missing tool
// is reported rather than the port that does not answer. SilentPort then has both tools.
INSTANTIATE_TEST_SUITE_P(
    Cases, UploadFailure,
    ::testing::Values(
        FailureCase{"MissingHeader",
                    true,
                    true,
                    true,
                    {{"STANDIN_MISSING_HEADER", "Foo.h"}},
                    "The sketch needs Foo.h, which is not installed. Put its library in "
                    "~/Arduino/libraries (see Help > Check Setup)."},
        FailureCase{"NoCompiler", false, true, false, {}, std::string(kNoCompilerSentence)},
        FailureCase{"NoAvrdude", true, false, false, {}, std::string(kNoAvrdudeSentence)},
        FailureCase{"SilentPort", true, true, false, {}, "No controller answered on DEVICE."}),
    CaseName());

TEST(UploadCommand, UsageErrors) {
    UploadHome home;
    struct Case {
        std::vector<std::string> arguments;
        std::string error;
    };
    // One case for each kind of mistake: a KIND that cannot be uploaded, an option that needs
    // another KIND, an unknown board, and a port without an upload. None of them needs a board, as
    // the arguments are refused first.
    for (const Case& c : {
             Case{{"--upload", "features"},
                  "unknown KIND 'features' for --upload (controller, memory or standard)"},
             Case{{"--upload", "memory", "--with-memory"},
                  "--with-memory needs --upload controller"},
             Case{{"--upload", "controller", "--board", "mega"},
                  "unknown ID 'mega' for --board (detect, uno or diecimila)"},
             Case{{"--generate", "controller", "--port", "/dev/ttyUSB0"},
                  "--port needs --upload KIND"},
         }) {
        const ProgramResult run = home.Upload(c.arguments);
        EXPECT_EQ(run.status, 2);
        // The complete text is compared, so nothing else, such as the start of a step, may have
        // been printed.
        EXPECT_EQ(run.err, "twgen: " + c.error + "\nTry 'twgen --help'.\n");
    }
}

}  // namespace
