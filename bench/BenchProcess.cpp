// SPDX-License-Identifier: GPL-3.0-or-later
#include "BenchProcess.h"

#include <fcntl.h>
#include <poll.h>
#include <signal.h>
#include <spawn.h>
#include <sys/syscall.h>
#include <sys/wait.h>
#include <unistd.h>

#include <cerrno>
#include <chrono>

// Runs a child program and measures its wall time. RunProcess builds the argument and environment
// lists with Pointers, spawns the child with its output going to a file, and has AwaitEnd wait for
// it up to the limit. A child that outlasts the limit is killed, and it is reaped either way. When
// the spawn fails, the untouched result comes back: not ok, 0 seconds.
std::vector<char*> Pointers(const std::vector<std::string>& strings) {
    std::vector<char*> pointers;
    for (const std::string& text : strings) {
        pointers.push_back(const_cast<char*>(text.c_str()));
    }
    pointers.push_back(nullptr);
    return pointers;
}

namespace {

// Waits until the child ends or the limit passes; false when it did not end.
bool AwaitEnd(pid_t child, double limitSeconds) {
    const int handle = static_cast<int>(::syscall(SYS_pidfd_open, child, 0));
    if (handle < 0) {
        return true;  // no process handles: wait without a limit
    }
    pollfd ended{handle, POLLIN, 0};
    int ready = 0;
    do {
        // The handle turns readable when the child ends, so 1 means it ended and 0 that the limit
        // passed; 60 seconds become 60000 ms.
        ready = ::poll(&ended, 1, static_cast<int>(limitSeconds * 1000));
    } while (ready < 0 && errno == EINTR);
    ::close(handle);
    return ready > 0;
}

}  // namespace

ProcessRun RunProcess(const std::vector<std::string>& arguments,
                      const std::vector<std::string>& environment, const std::string& output,
                      double limitSeconds) {
    std::vector<char*> argv = Pointers(arguments);
    std::vector<char*> envp = Pointers(environment);
    posix_spawn_file_actions_t actions;
    posix_spawn_file_actions_init(&actions);
    posix_spawn_file_actions_addopen(&actions, 1, output.c_str(), O_WRONLY | O_CREAT | O_TRUNC,
                                     0600);
    ProcessRun run;
    const auto start = std::chrono::steady_clock::now();
    pid_t child = 0;
    const int failed = posix_spawn(&child, argv[0], &actions, nullptr, argv.data(), envp.data());
    posix_spawn_file_actions_destroy(&actions);
    if (failed) {
        return run;
    }
    const bool ended = AwaitEnd(child, limitSeconds);
    if (!ended) {
        ::kill(child, SIGKILL);
    }
    int status = 0;
    // The poll does not reap the child, so its exit status is still there to collect.
    const pid_t waited = ::waitpid(child, &status, 0);
    run.seconds = std::chrono::duration<double>(std::chrono::steady_clock::now() - start).count();
    // A child may still exit with 0 between the limit and the kill; testing ended makes that run
    // fail too.
    run.ok = ended && waited == child && WIFEXITED(status) && WEXITSTATUS(status) == 0;
    return run;
}
