// SPDX-License-Identifier: GPL-3.0-or-later
#include "VirtualScreen.h"

#include <fcntl.h>
#include <poll.h>
#include <signal.h>
#include <spawn.h>
#include <sys/wait.h>
#include <unistd.h>

#include <cctype>
#include <vector>

// Starts Xvfb in the constructor, waits until it reports the display it took, and ends it in the
// destructor. The number comes back through a pipe, so no display has to be chosen beforehand. A
// server that starts but reports nothing leaves the display empty, and its process is still ended
// with the object.
extern char** environ;

namespace {

// The server writes its display number and a line end to this descriptor.
constexpr int kDisplayDescriptor = 3;
// Limits each wait for a byte, not the whole start.
constexpr int kStartMilliseconds = 10'000;

}  // namespace

VirtualScreen::VirtualScreen() {
    int pipe[2];
    if (::pipe2(pipe, O_CLOEXEC) != 0) {
        return;
    }
    posix_spawn_file_actions_t actions;
    posix_spawn_file_actions_init(&actions);
    // The copy made by dup2 stays open across the exec, while the pipe's own descriptors close
    // there.
    posix_spawn_file_actions_adddup2(&actions, pipe[1], kDisplayDescriptor);
    posix_spawn_file_actions_addopen(&actions, 1, "/dev/null", O_WRONLY, 0);
    posix_spawn_file_actions_addopen(&actions, 2, "/dev/null", O_WRONLY, 0);
    std::vector<std::string> arguments{
        "Xvfb",      "-displayfd", std::to_string(kDisplayDescriptor),
        "-screen",   "0",          "1280x1024x24",
        "-nolisten", "tcp",        "-noreset"};
    std::vector<char*> argv;
    for (std::string& argument : arguments) {
        argv.push_back(argument.data());
    }
    argv.push_back(nullptr);
    const int failed = posix_spawnp(&server_, "Xvfb", &actions, nullptr, argv.data(), environ);
    posix_spawn_file_actions_destroy(&actions);
    ::close(pipe[1]);
    // A failed spawn leaves the process id unspecified; zero keeps the destructor from signalling
    // it.
    if (failed) {
        server_ = 0;
        ::close(pipe[0]);
        return;
    }
    std::string number;
    pollfd readable{pipe[0], POLLIN, 0};
    char digit = 0;
    // The write end is already closed here, so a server that dies gives end of file instead of a
    // full wait. "99" and a line end give ":99".
    while (::poll(&readable, 1, kStartMilliseconds) > 0 && ::read(pipe[0], &digit, 1) == 1 &&
           std::isdigit(static_cast<unsigned char>(digit))) {
        number += digit;
    }
    ::close(pipe[0]);
    if (!number.empty()) {
        display_ = ":" + number;
    }
}

VirtualScreen::~VirtualScreen() {
    // Waiting after the signal reaps the child, so no zombie is left.
    if (server_ > 0) {
        ::kill(server_, SIGTERM);
        ::waitpid(server_, nullptr, 0);
    }
}
