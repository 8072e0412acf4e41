// SPDX-License-Identifier: GPL-3.0-or-later
#include "TracedProcess.h"

#include <fcntl.h>
#include <signal.h>
#include <sys/ptrace.h>
#include <sys/wait.h>
#include <unistd.h>

#include <fstream>
#include <sstream>

#include "BenchProcess.h"

namespace {

// The process's VmHWM line of /proc/<pid>/status, in kibibytes; 0 when missing.
long long PeakKibibytes(pid_t process) {
    std::ifstream status("/proc/" + std::to_string(process) + "/status");
    for (std::string line; std::getline(status, line);) {
        if (line.starts_with("VmHWM:")) {
            std::istringstream value(line.substr(6));
            long long kibibytes = 0;
            value >> kibibytes;
            return kibibytes;
        }
    }
    return 0;
}

}  // namespace

TracedRun TraceProcess(const std::vector<std::string>& arguments,
                       const std::vector<std::string>& environment, const std::string& output) {
    std::vector<char*> argv = Pointers(arguments);
    std::vector<char*> envp = Pointers(environment);
    TracedRun run;
    const pid_t child = ::fork();
    if (child < 0) {
        return run;
    }
    if (child == 0) {
        const int out = ::open(output.c_str(), O_WRONLY | O_CREAT | O_TRUNC | O_CLOEXEC, 0600);
        if (out < 0 || ::dup2(out, 1) < 0 || ::ptrace(PTRACE_TRACEME, 0, nullptr, nullptr) != 0) {
            ::_exit(127);
        }
        // Stopped here until the tracer has set its options; the exec follows.
        ::raise(SIGSTOP);
        ::execve(argv[0], argv.data(), envp.data());
        ::_exit(127);
    }
    int status = 0;
    if (::waitpid(child, &status, 0) != child || !WIFSTOPPED(status)) {
        return run;
    }
    ::ptrace(PTRACE_SETOPTIONS, child, nullptr,
             PTRACE_O_TRACESYSGOOD | PTRACE_O_TRACEEXEC | PTRACE_O_TRACEEXIT | PTRACE_O_EXITKILL);
    // Counting starts with the exec: the calls before it are the tracer's
    // own. A call counts when it returns, as strace counts them, so the exit
    // that never returns does not.
    bool execed = false;
    bool entering = true;
    int signal = 0;
    for (;;) {
        if (::ptrace(PTRACE_SYSCALL, child, nullptr, signal) != 0) {
            break;
        }
        signal = 0;
        if (::waitpid(child, &status, 0) != child) {
            break;
        }
        if (WIFEXITED(status) || WIFSIGNALED(status)) {
            run.ok = WIFEXITED(status) && WEXITSTATUS(status) == 0 && execed;
            return run;
        }
        if (!WIFSTOPPED(status)) {
            continue;
        }
        const int stop = WSTOPSIG(status);
        const int event = status >> 16;
        if (stop == (SIGTRAP | 0x80)) {
            if (execed && !entering) {
                ++run.systemCalls;
            }
            entering = !entering;
        } else if (event == PTRACE_EVENT_EXEC) {
            // The exec's return stop follows.
            execed = true;
            entering = false;
        } else if (event == PTRACE_EVENT_EXIT) {
            run.peakKibibytes = PeakKibibytes(child);
        } else if (stop != SIGTRAP) {
            signal = stop;
        }
    }
    ::kill(child, SIGKILL);
    ::waitpid(child, &status, 0);
    return run;
}
