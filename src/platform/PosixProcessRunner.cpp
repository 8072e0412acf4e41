// SPDX-License-Identifier: GPL-3.0-or-later
#include "platform/PosixProcessRunner.h"

#include <fcntl.h>
#include <linux/close_range.h>
#include <poll.h>
#include <signal.h>
#include <sys/wait.h>
#include <unistd.h>

#include <algorithm>
#include <cerrno>
#include <cstring>
#include <filesystem>
#include <fstream>
#include <sstream>
#include <thread>

#include "shell/OutputLines.h"

extern char** environ;

namespace fs = std::filesystem;

namespace {

using Clock = std::chrono::steady_clock;
using std::chrono::milliseconds;

// The most pieces of output read between two looks at the time-out and the cancel.
constexpr int kReadsPerLook = 16;

// How often a wait looks at the cancel flag.
constexpr milliseconds kCancelLook{50};
// How often a wait for a group to be gone looks again.
constexpr milliseconds kGoneLook{5};

std::string ErrorText(int error) {
    char buffer[256];
    return ::strerror_r(error, buffer, sizeof buffer);
}

// A descriptor closed with the object.
class Descriptor {
public:
    explicit Descriptor(int fd = -1) : fd_(fd) {}
    ~Descriptor() { Close(); }
    Descriptor(const Descriptor&) = delete;
    Descriptor& operator=(const Descriptor&) = delete;

    int get() const { return fd_; }
    void Close() {
        if (fd_ >= 0) {
            ::close(fd_);
            fd_ = -1;
        }
    }

private:
    int fd_;
};

// Reports an errno through the pipe and ends the child without running handlers.
[[noreturn]] void FailInChild(int reportFd) {
    const int error = errno;
    ssize_t ignored = ::write(reportFd, &error, sizeof error);
    (void)ignored;
    ::_exit(127);
}

// The child's environment: this program's, with the request's variables set.
std::vector<std::string> EnvironmentFor(const RunRequest& request) {
    std::vector<std::string> variables;
    for (char** entry = environ; entry && *entry; ++entry) {
        const std::string_view variable = *entry;
        const std::string_view name = variable.substr(0, variable.find('='));
        const bool replaced = std::any_of(request.environment.begin(), request.environment.end(),
                                          [&](const auto& set) { return set.first == name; });
        if (!replaced) {
            variables.emplace_back(variable);
        }
    }
    for (const auto& [name, value] : request.environment) {
        variables.push_back(name + "=" + value);
    }
    return variables;
}

std::vector<char*> Pointers(std::vector<std::string>& texts) {
    std::vector<char*> pointers;
    for (std::string& text : texts) {
        pointers.push_back(text.data());
    }
    pointers.push_back(nullptr);
    return pointers;
}

// Whether a process of the group still runs. A member that has died but
// waits for its new parent to reap it (a zombie) no longer runs; not every
// init reaps at once.
bool GroupRuns(pid_t group) {
    if (::kill(-group, 0) != 0) {
        return false;
    }
    std::error_code error;
    for (fs::directory_iterator entry("/proc", error); !error && entry != fs::directory_iterator();
         entry.increment(error)) {
        std::ifstream stat(entry->path() / "stat");
        std::string line;
        if (!std::getline(stat, line)) {
            continue;
        }
        // pid (comm) state ppid pgrp ...; the name may hold anything but ends at the last ')'.
        const std::size_t close = line.rfind(')');
        if (close == std::string::npos) {
            continue;
        }
        std::istringstream fields(line.substr(close + 1));
        char state = 0;
        long parent = 0;
        long processGroup = 0;
        if (fields >> state >> parent >> processGroup && processGroup == group && state != 'Z' &&
            state != 'X') {
            return true;
        }
    }
    return false;
}

// The run of one started child: its output, its end, and the ending of its group.
class Child {
public:
    Child(pid_t pid, int output, const RunRequest& request, milliseconds grace)
        : pid_(pid),
          output_(output),
          request_(request),
          grace_(grace),
          lines_(request.onLine, request.outputLimit) {}

    RunResult Wait();

private:
    // Reads what the pipe holds, all of it when drain, else at most
    // kReadsPerLook pieces; false at its end (or a read failure).
    bool ReadOutput(bool drain);
    void Keep(std::string_view bytes);
    // Whether the child has ended, reaping it then.
    bool Reaped(int flags);
    // Ends the whole group: SIGTERM, SIGKILL after the grace; waits for the child.
    void EndGroup();
    // Kills what is left of the group and waits until none of it is.
    void ClearGroup();
    RunResult Finish(RunResult::Ending ending);

    pid_t pid_;
    int output_;
    const RunRequest& request_;
    milliseconds grace_;
    OutputLines lines_;
    RunResult result_;
    bool reaped_ = false;
    int status_ = 0;
};

bool Child::ReadOutput(bool drain) {
    char buffer[65536];
    for (int reads = 0;; ++reads) {
        // A tool that writes faster than its output is taken would otherwise
        // keep the wait from ever looking at the time-out and the cancel.
        if (!drain && reads == kReadsPerLook) {
            return true;
        }
        const ssize_t count = ::read(output_, buffer, sizeof buffer);
        if (count > 0) {
            Keep({buffer, static_cast<std::size_t>(count)});
            continue;
        }
        if (count < 0 && errno == EINTR) {
            continue;
        }
        return count < 0 && errno == EAGAIN;
    }
}

void Child::Keep(std::string_view bytes) {
    const std::size_t room =
        request_.outputLimit - std::min(request_.outputLimit, result_.output.size());
    result_.output.append(bytes.substr(0, room));
    result_.truncated = result_.truncated || bytes.size() > room;
    lines_.Add(bytes);
    if (request_.onOutput) {
        request_.onOutput(bytes);
    }
}

bool Child::Reaped(int flags) {
    if (reaped_) {
        return true;
    }
    for (;;) {
        const pid_t done = ::waitpid(pid_, &status_, flags);
        if (done == pid_) {
            reaped_ = true;
            return true;
        }
        if (done < 0 && errno == EINTR) {
            continue;
        }
        // ECHILD: reaped by someone else; take it as ended.
        if (done < 0) {
            reaped_ = true;
            status_ = 0;
            return true;
        }
        return false;
    }
}

void Child::EndGroup() {
    ::kill(-pid_, SIGTERM);
    const Clock::time_point until = Clock::now() + grace_;
    while (!Reaped(WNOHANG) && Clock::now() < until) {
        std::this_thread::sleep_for(kGoneLook);
    }
    if (!reaped_) {
        ::kill(-pid_, SIGKILL);
        Reaped(0);
    }
}

void Child::ClearGroup() {
    if (::kill(-pid_, SIGKILL) != 0) {
        return;
    }
    // The members now belong to init. One that SIGKILL cannot end at once
    // (in the middle of a device's call) is not waited for past the grace.
    const Clock::time_point until = Clock::now() + grace_;
    while (GroupRuns(pid_) && Clock::now() < until) {
        std::this_thread::sleep_for(kGoneLook);
    }
}

RunResult Child::Finish(RunResult::Ending ending) {
    ClearGroup();
    // What is still in the pipe once the group is gone.
    ReadOutput(true);
    lines_.Finish();
    result_.ending = ending;
    if (ending == RunResult::Ending::Exited) {
        if (WIFSIGNALED(status_)) {
            result_.ending = RunResult::Ending::Signalled;
            result_.signal = WTERMSIG(status_);
            result_.reason = ::strsignal(result_.signal);
        } else {
            result_.exitCode = WIFEXITED(status_) ? WEXITSTATUS(status_) : 0;
        }
    }
    return std::move(result_);
}

RunResult Child::Wait() {
    const std::optional<Clock::time_point> deadline =
        request_.timeout ? std::optional(Clock::now() + *request_.timeout) : std::nullopt;
    bool open = true;
    for (;;) {
        if (request_.cancel && request_.cancel->load()) {
            EndGroup();
            return Finish(RunResult::Ending::Cancelled);
        }
        milliseconds wait = kCancelLook;
        if (deadline) {
            const auto left = std::chrono::ceil<milliseconds>(*deadline - Clock::now());
            if (left <= milliseconds(0)) {
                EndGroup();
                return Finish(RunResult::Ending::TimedOut);
            }
            wait = std::min(wait, left);
        }
        if (open) {
            pollfd ready{output_, POLLIN, 0};
            if (::poll(&ready, 1, static_cast<int>(wait.count())) > 0) {
                open = ReadOutput(false);
            }
        } else {
            std::this_thread::sleep_for(std::min(wait, kGoneLook));
        }
        if (Reaped(WNOHANG)) {
            // The program has ended; what it left in its group is ended with it.
            return Finish(RunResult::Ending::Exited);
        }
    }
}

}  // namespace

PosixProcessRunner::PosixProcessRunner(milliseconds grace) : grace_(grace) {}

RunResult PosixProcessRunner::Run(const RunRequest& request) {
    RunResult failed;
    const auto fail = [&failed](int error) {
        failed.ending = RunResult::Ending::NotStarted;
        failed.error = error;
        failed.reason = ErrorText(error);
        return failed;
    };
    if (request.program.empty()) {
        return fail(ENOENT);
    }
    std::vector<std::string> arguments{request.program};
    arguments.insert(arguments.end(), request.arguments.begin(), request.arguments.end());
    std::vector<char*> argv = Pointers(arguments);
    std::vector<std::string> variables = EnvironmentFor(request);
    std::vector<char*> envp = Pointers(variables);

    int outputPipe[2];
    if (::pipe2(outputPipe, O_CLOEXEC) != 0) {
        return fail(errno);
    }
    Descriptor output(outputPipe[0]);
    Descriptor outputEnd(outputPipe[1]);
    int reportPipe[2];
    if (::pipe2(reportPipe, O_CLOEXEC) != 0) {
        return fail(errno);
    }
    Descriptor report(reportPipe[0]);
    Descriptor reportEnd(reportPipe[1]);
    Descriptor nothing(::open("/dev/null", O_RDONLY | O_CLOEXEC));
    if (nothing.get() < 0) {
        return fail(errno);
    }

    const pid_t child = ::fork();
    if (child < 0) {
        return fail(errno);
    }
    if (child == 0) {
        // Only calls that are safe between fork and exec from here on.
        ::setpgid(0, 0);
        sigset_t none;
        ::sigemptyset(&none);
        ::sigprocmask(SIG_SETMASK, &none, nullptr);
        ::signal(SIGPIPE, SIG_DFL);
        if (::dup2(nothing.get(), STDIN_FILENO) < 0 || ::dup2(outputEnd.get(), STDOUT_FILENO) < 0 ||
            ::dup2(outputEnd.get(), STDERR_FILENO) < 0) {
            FailInChild(reportEnd.get());
        }
        if (!request.workingFolder.empty() && ::chdir(request.workingFolder.c_str()) != 0) {
            FailInChild(reportEnd.get());
        }
        ::close_range(3, ~0U, CLOSE_RANGE_CLOEXEC);
        ::execve(request.program.c_str(), argv.data(), envp.data());
        FailInChild(reportEnd.get());
    }
    // Set here too, so that the group exists whichever of the two runs first.
    ::setpgid(child, child);
    outputEnd.Close();
    reportEnd.Close();
    nothing.Close();

    int error = 0;
    ssize_t count;
    do {
        count = ::read(report.get(), &error, sizeof error);
    } while (count < 0 && errno == EINTR);
    if (count > 0) {
        int status = 0;
        while (::waitpid(child, &status, 0) < 0 && errno == EINTR) {
        }
        return fail(error);
    }
    ::fcntl(output.get(), F_SETFL, ::fcntl(output.get(), F_GETFL) | O_NONBLOCK);
    return Child(child, output.get(), request, grace_).Wait();
}
