// SPDX-License-Identifier: GPL-3.0-or-later
#include "platform/AdvisoryLock.h"

#include <sys/file.h>
#include <unistd.h>

#include <cerrno>

// Waits for an exclusive flock, retrying when a signal interrupts, and lets go by closing the
// descriptor.
AdvisoryLock::AdvisoryLock(int fd) : fd_(fd) {
    if (fd_ >= 0) {
        while (::flock(fd_, LOCK_EX) != 0 && errno == EINTR) {
        }
    }
}

AdvisoryLock::~AdvisoryLock() {
    if (fd_ >= 0) {
        ::close(fd_);
    }
}
