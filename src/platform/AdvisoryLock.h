// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

// Holds an exclusive advisory lock (flock) on an open file or folder for as
// long as it lives, then closes it. A negative descriptor holds nothing.
class AdvisoryLock {
public:
    explicit AdvisoryLock(int fd);
    ~AdvisoryLock();
    AdvisoryLock(const AdvisoryLock&) = delete;
    AdvisoryLock& operator=(const AdvisoryLock&) = delete;

private:
    int fd_;
};
