// SPDX-License-Identifier: GPL-3.0-or-later
#include "support/MappedAtExit.h"

#include <signal.h>
#include <sys/ptrace.h>
#include <sys/wait.h>
#include <unistd.h>

#include <fstream>
#include <sstream>

#include "support/TempDir.h"

namespace {

// The paths in a process's memory map.
std::set<std::string> MappedFiles(pid_t process) {
    std::set<std::string> files;
    std::ifstream maps("/proc/" + std::to_string(process) + "/maps");
    for (std::string line; std::getline(maps, line);) {
        // Entries without a slash, such as the heap or anonymous memory, name no file and are
        // skipped. A library mapped in several pieces is kept once by the set.
        const std::size_t path = line.find('/');
        if (path != std::string::npos) {
            files.insert(line.substr(path));
        }
    }
    return files;
}

}  // namespace

// The child asks to be traced and stops itself before it becomes the program. The parent then sets
// its options and resumes it from stop to stop, reading the memory map at the exit stop.
MappedRun RunProgramMapped(const std::string& program, const std::vector<std::string>& arguments,
                           const std::map<std::string, std::string>& environment) {
    TempDir output;
    const std::string outPath = output / "out";
    const std::string errPath = output / "err";
    const pid_t child = StartProgram(program, arguments, environment, outPath, errPath, [] {
        if (::ptrace(PTRACE_TRACEME, 0, nullptr, nullptr) != 0) {
            ::_exit(126);
        }
        // Stopped until the tracer has set its options.
        ::raise(SIGSTOP);
    });
    MappedRun run;
    int status = 0;
    // A child that could not ask for tracing exits with 126 instead of stopping, so the caller
    // gets an empty run.
    if (child < 0 || ::waitpid(child, &status, 0) != child || !WIFSTOPPED(status)) {
        return run;
    }
    ::ptrace(PTRACE_SETOPTIONS, child, nullptr,
             PTRACE_O_TRACEEXEC | PTRACE_O_TRACEEXIT | PTRACE_O_EXITKILL);
    // Zero delivers no signal, so the child's own SIGSTOP is dropped on the first resume.
    int signal = 0;
    while (::ptrace(PTRACE_CONT, child, nullptr, signal) == 0 &&
           ::waitpid(child, &status, 0) == child) {
        signal = 0;
        if (WIFEXITED(status) || WIFSIGNALED(status)) {
            break;
        }
        // Ptrace events are reported above the low 16 bits of the status; an ordinary signal stop
        // has zero there.
        const int event = status >> 16;
        // At this stop the process is ending but its memory is still mapped, so the map can be
        // read for the last time.
        if (event == PTRACE_EVENT_EXIT) {
            run.files = MappedFiles(child);
        } else if (event == 0 && WSTOPSIG(status) != SIGTRAP) {
            // The program's own signals reach it.
            signal = WSTOPSIG(status);
        }
    }
    if (!WIFEXITED(status) && !WIFSIGNALED(status)) {
        ::kill(child, SIGKILL);
        ::waitpid(child, &status, 0);
    }
    // A program ended by a signal has no exit code, so the result keeps its initial status.
    if (WIFEXITED(status)) {
        run.result.status = WEXITSTATUS(status);
    }
    run.result.out = ReadFile(outPath);
    run.result.err = ReadFile(errPath);
    return run;
}
