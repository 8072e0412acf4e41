// SPDX-License-Identifier: GPL-3.0-or-later
#include "platform/PosixProcessLauncher.h"

#include <fcntl.h>
#include <linux/close_range.h>
#include <sys/wait.h>
#include <unistd.h>

#include <cerrno>

namespace {

// Reports an errno through the pipe and ends the child without running handlers.
[[noreturn]] void Fail(int pipeFd) {
    const int error = errno;
    ssize_t ignored = ::write(pipeFd, &error, sizeof error);
    (void)ignored;
    ::_exit(127);
}

}  // namespace

bool PosixProcessLauncher::Start(const std::string& program,
                                 const std::vector<std::string>& arguments,
                                 const std::string& workingFolder) {
    if (program.empty()) {
        return false;
    }
    std::vector<char*> argv;
    argv.push_back(const_cast<char*>(program.c_str()));
    for (const std::string& argument : arguments) {
        argv.push_back(const_cast<char*>(argument.c_str()));
    }
    argv.push_back(nullptr);

    int report[2];
    if (::pipe2(report, O_CLOEXEC) != 0) {
        return false;
    }
    const pid_t child = ::fork();
    if (child < 0) {
        ::close(report[0]);
        ::close(report[1]);
        return false;
    }
    if (child == 0) {
        // The middle process starts the program in a new session and leaves at
        // once, so the program is never our zombie and outlives us.
        ::close(report[0]);
        ::setsid();
        const pid_t grandchild = ::fork();
        if (grandchild < 0) {
            Fail(report[1]);
        }
        if (grandchild > 0) {
            ::_exit(0);
        }
        if (!workingFolder.empty() && ::chdir(workingFolder.c_str()) != 0) {
            Fail(report[1]);
        }
        // The program inherits no open file beyond standard input, output and error.
        ::close_range(3, ~0U, CLOSE_RANGE_CLOEXEC);
        ::execv(program.c_str(), argv.data());
        Fail(report[1]);
    }
    ::close(report[1]);
    int status = 0;
    while (::waitpid(child, &status, 0) < 0 && errno == EINTR) {
    }
    int error = 0;
    ssize_t count;
    do {
        count = ::read(report[0], &error, sizeof error);
    } while (count < 0 && errno == EINTR);
    ::close(report[0]);
    return count == 0 && WIFEXITED(status) && WEXITSTATUS(status) == 0;
}
