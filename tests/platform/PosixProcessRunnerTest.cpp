// SPDX-License-Identifier: GPL-3.0-or-later
#include "platform/PosixProcessRunner.h"

#include <signal.h>
#include <sys/stat.h>

#include <algorithm>
#include <cerrno>
#include <filesystem>
#include <fstream>
#include <thread>

#include <gtest/gtest.h>

#include "support/ArduinoTree.h"
#include "support/TempDir.h"

namespace {

using Ending = RunResult::Ending;
using std::chrono::milliseconds;

// Stand-in tools run for real, each a shell script in a folder of the test.
class PosixProcessRunnerTest : public ::testing::Test {
protected:
    RunRequest Request(const std::string& body) {
        RunRequest request;
        // The count gives each request a script file of its own, tool1, tool2 and so on, so one
        // test can make several.
        request.program = ArduinoTree::Script(folder / ("tool" + std::to_string(++count)), body);
        // Long enough that a slow machine does not end a tool early; tests about time limits set
        // their own.
        request.timeout = milliseconds(20000);
        // The test's own search path holds none of the system's programs.
        request.environment = {{"PATH", "/usr/bin:/bin"}};
        return request;
    }

    // The pid a stand-in wrote into the file.
    pid_t PidIn(const std::string& file) const {
        // Stays 0 when the file is missing, and Runs takes 0 for a process that is not running.
        pid_t pid = 0;
        std::ifstream(folder / file) >> pid;
        return pid;
    }

    // Whether the process still runs (a zombie waiting for init does not).
    static bool Runs(pid_t pid) {
        // The file vanishes with the process, so a failed read means that it is gone.
        std::ifstream stat("/proc/" + std::to_string(pid) + "/stat");
        std::string line;
        if (pid <= 0 || !std::getline(stat, line)) {
            return false;
        }
        // The line reads "pid (name) state ...", and the name may itself hold spaces and brackets,
        // so the last ')' is the one to look for. In "812 (a) b) S 1" it is at index 9, and the
        // state S at 11.
        const char state = line.at(line.rfind(')') + 2);
        return state != 'Z' && state != 'X';
    }

    TempDir folder;
    int count = 0;
    PosixProcessRunner runner{milliseconds(200)};
};

TEST_F(PosixProcessRunnerTest, ExitStatusAndBothStreamsInOrder) {
    // The two streams share one output and must keep the order of writing; read separately, "err"
    // could come before "out".
    const RunResult result = runner.Run(Request("echo out; echo err >&2; exit 3\n"));
    EXPECT_EQ(result.ending, Ending::Exited);
    EXPECT_EQ(result.exitCode, 3);
    EXPECT_EQ(result.output, "out\nerr\n");
    EXPECT_FALSE(result.truncated);
    EXPECT_FALSE(result.Succeeded());
}

TEST_F(PosixProcessRunnerTest, ArgumentsReachTheToolAsGivenWithItsFolderAndVariables) {
    RunRequest request =
        Request("printf '[%s]' \"$@\"; echo; echo \"$TWGEN_TEST_VALUE\"; pwd; cat; echo end\n");
    // Each of these would change if a shell read it on the way: "a b" would split, touch would
    // run, ";" would end the command and "*" would become file names. printf repeats its format
    // for each argument, which puts every one in its own brackets.
    request.arguments = {"a b", "$(touch gotcha)", ";", "*"};
    request.environment.emplace_back("TWGEN_TEST_VALUE", "set for the tool");
    request.workingFolder = folder.path();
    const RunResult result = runner.Run(request);
    ASSERT_TRUE(result.Succeeded()) << result.output;
    // Standard input is empty, so cat ends at once.
    EXPECT_EQ(result.output, "[a b][$(touch gotcha)][;][*]\nset for the tool\n" +
                                 std::filesystem::canonical(folder.path()).string() + "\nend\n");
    // The name is relative and the tool runs in this folder, so a touch that did run would have
    // left its file here.
    EXPECT_FALSE(std::filesystem::exists(folder / "gotcha"));
}

TEST_F(PosixProcessRunnerTest, AToolThatCannotStartSaysWhy) {
    const std::string plain = folder / "not-executable";
    WriteFile(plain, "#!/bin/sh\n");
    ::chmod(plain.c_str(), 0644);
    struct Case {
        const char* what;
        std::string program;
        std::string workingFolder;
        int error;
    };
    // /bin/true exists, so the ENOENT of the last case is about the working folder and not the
    // program.
    const std::vector<Case> cases{
        {"no such file", folder / "missing", {}, ENOENT},
        {"no program", "", {}, ENOENT},
        {"a working folder that is not there", "/bin/true", folder / "missing", ENOENT},
    };
    for (const Case& c : cases) {
        RunRequest request;
        request.program = c.program;
        request.workingFolder = c.workingFolder;
        const RunResult result = runner.Run(request);
        EXPECT_EQ(result.ending, Ending::NotStarted) << c.what;
        EXPECT_EQ(result.error, c.error) << c.what;
        EXPECT_FALSE(result.reason.empty()) << c.what;
    }
    RunRequest request;
    // The file is there but has no execute permission, which must be told apart from a missing
    // one: EACCES, not ENOENT.
    request.program = plain;
    const RunResult result = runner.Run(request);
    EXPECT_EQ(result.ending, Ending::NotStarted) << "a file that may not be run";
    EXPECT_EQ(result.error, EACCES);
}

TEST_F(PosixProcessRunnerTest, ACrashIsTold) {
    // $$ is the shell's own pid, so the tool itself dies of the signal instead of exiting with a
    // status. What it printed before that must still be kept.
    const RunResult result = runner.Run(Request("echo before; kill -SEGV $$\n"));
    EXPECT_EQ(result.ending, Ending::Signalled);
    EXPECT_EQ(result.signal, SIGSEGV);
    EXPECT_FALSE(result.reason.empty());
    EXPECT_EQ(result.output, "before\n");
}

TEST_F(PosixProcessRunnerTest, AHangingToolIsEndedWithEverythingItStarted) {
    // The second hangs on, ignoring SIGTERM, so only SIGKILL ends it.
    for (const char* hang : {"sleep 300", "trap '' TERM; sleep 300"}) {
        SCOPED_TRACE(hang);
        // The tool starts a second process, notes its pid from $! and then hangs. Ending the tool
        // alone would leave that process running for five minutes.
        RunRequest request =
            Request("sleep 300 & echo $! > " + (folder / "started") + "\n" + hang + "\n");
        request.timeout = milliseconds(300);
        const RunResult result = runner.Run(request);
        EXPECT_EQ(result.ending, Ending::TimedOut);
        const pid_t started = PidIn("started");
        // Without this check, a missing pid file would read as 0, and the next check would pass
        // without having looked at a process.
        EXPECT_GT(started, 0);
        EXPECT_FALSE(Runs(started)) << "what the tool started is ended and waited for";
    }
}

TEST_F(PosixProcessRunnerTest, CancelEndsTheToolFromAnotherThread) {
    std::atomic<bool> cancel{false};
    RunRequest request =
        Request("echo $$ > " + (folder / "tool") + "\nwhile :; do sleep 1; done\n");
    // With no time limit, cancelling is the only thing that ends the endless loop.
    request.timeout.reset();
    request.cancel = &cancel;
    // Waits for the tool's file, so that the cancel reaches a tool already running. The thread is
    // joined when it goes out of scope, before the flag it refers to.
    std::jthread canceller([&] {
        while (!std::filesystem::exists(folder / "tool")) {
            std::this_thread::sleep_for(milliseconds(5));
        }
        cancel = true;
    });
    const RunResult result = runner.Run(request);
    EXPECT_EQ(result.ending, Ending::Cancelled);
    EXPECT_FALSE(Runs(PidIn("tool")));
}

TEST_F(PosixProcessRunnerTest, WhatAToolLeavesRunningEndsWithIt) {
    // The sleep left behind inherits the tool's output and keeps it open. A runner that waited for
    // the end of the output would hang for 300 seconds instead of finishing when the tool exits.
    const RunResult result =
        runner.Run(Request("sleep 300 & echo $! > " + (folder / "left") + "\necho done\n"));
    EXPECT_TRUE(result.Succeeded());
    EXPECT_EQ(result.output, "done\n");
    EXPECT_FALSE(Runs(PidIn("left")));
}

TEST_F(PosixProcessRunnerTest, AFloodOfBinaryOutputIsKeptToTheLimit) {
    // The first flood ends by itself; "yes" goes on until the time limit. The ending therefore
    // differs and is not checked, only that both outputs are cut to exactly 1000 bytes.
    for (const char* flood : {"head -c 5000000 /dev/urandom\n", "yes\n"}) {
        SCOPED_TRACE(flood);
        RunRequest request = Request(flood);
        request.outputLimit = 1000;
        request.timeout = milliseconds(500);
        std::size_t longest = 0;
        request.onLine = [&longest](std::string_view line, bool) {
            // Random bytes can run on for long without a line break, so the lines passed on must
            // be bounded as well as the kept output.
            longest = std::max(longest, line.size());
        };
        const RunResult result = runner.Run(request);
        EXPECT_EQ(result.output.size(), 1000u);
        EXPECT_TRUE(result.truncated);
        EXPECT_LE(longest, 1000u);
    }
}

TEST_F(PosixProcessRunnerTest, LinesArePassedOnAsTheyComeAndABarDrawnInPlaceToo) {
    // The pause splits the last line in two: the runner has to pass on the unfinished "Writing |
    // ##" before the rest arrives.
    RunRequest request =
        Request("echo first; printf 'Writing | ##'; sleep 0.2; printf '## | 100%%\\n'\n");
    std::vector<std::string> calls;
    request.onLine = [&calls](std::string_view line, bool complete) {
        // "+" marks a complete line and "~" one still being written.
        calls.push_back((complete ? "+" : "~") + std::string(line));
    };
    ASSERT_TRUE(runner.Run(request).Succeeded());
    // "+first", the unfinished bar and the complete bar at least. More unfinished states may come
    // between them, depending on how the bytes arrive, so the checks look at the first, the last
    // and one in between.
    ASSERT_GE(calls.size(), 3u);
    EXPECT_EQ(calls.front(), "+first");
    EXPECT_NE(std::find(calls.begin(), calls.end(), "~Writing | ##"), calls.end());
    EXPECT_EQ(calls.back(), "+Writing | #### | 100%");
}

}  // namespace
