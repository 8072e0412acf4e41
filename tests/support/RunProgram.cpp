// SPDX-License-Identifier: GPL-3.0-or-later
#include "support/RunProgram.h"

#include <fcntl.h>
#include <stdlib.h>
#include <sys/wait.h>
#include <unistd.h>

#include "support/TempDir.h"

// Runs a program as a child process by fork and execv, its output going to files. RunProgram
// builds on StartProgram: it supplies two files in a temporary folder, waits for the child, and
// reads them back before the folder is removed. Output of any size cannot block the child, as a
// pipe nobody drains would.
pid_t StartProgram(const std::string& program, const std::vector<std::string>& arguments,
                   const std::map<std::string, std::string>& environment,
                   const std::string& outPath, const std::string& errPath,
                   const std::function<void()>& beforeExec) {
    std::vector<char*> argv{const_cast<char*>(program.c_str())};
    for (const std::string& argument : arguments) {
        argv.push_back(const_cast<char*>(argument.c_str()));
    }
    // execv finds the end of the arguments by this null pointer.
    argv.push_back(nullptr);

    const pid_t child = ::fork();
    if (child == 0) {
        for (const auto& [name, value] : environment) {
            if (value.empty()) {
                ::unsetenv(name.c_str());
            } else {
                ::setenv(name.c_str(), value.c_str(), 1);
            }
        }
        const int in = ::open("/dev/null", O_RDONLY);
        const int out = ::open(outPath.c_str(), O_WRONLY | O_CREAT | O_TRUNC, 0600);
        const int err = ::open(errPath.c_str(), O_WRONLY | O_CREAT | O_TRUNC, 0600);
        ::dup2(in, 0);
        ::dup2(out, 1);
        ::dup2(err, 2);
        // Runs after the redirections, so anything it prints lands in the output files.
        if (beforeExec) {
            beforeExec();
        }
        ::execv(program.c_str(), argv.data());
        ::_exit(127);
    }
    return child;
}

ProgramResult RunProgram(const std::string& program, const std::vector<std::string>& arguments,
                         const std::map<std::string, std::string>& environment) {
    TempDir output;
    const std::string outPath = output / "out";
    const std::string errPath = output / "err";
    const pid_t child = StartProgram(program, arguments, environment, outPath, errPath);
    ProgramResult result;
    int status = 0;
    // A failed fork or a death by signal leaves the status at -1; a failed execv shows as 127.
    if (child > 0 && ::waitpid(child, &status, 0) == child && WIFEXITED(status)) {
        result.status = WEXITSTATUS(status);
    }
    result.out = ReadFile(outPath);
    result.err = ReadFile(errPath);
    return result;
}
