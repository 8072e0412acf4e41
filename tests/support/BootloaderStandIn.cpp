// SPDX-License-Identifier: GPL-3.0-or-later
#include "support/BootloaderStandIn.h"

#include <fcntl.h>
#include <poll.h>
#include <stdlib.h>
#include <sys/inotify.h>
#include <termios.h>
#include <unistd.h>

#include <algorithm>
#include <cstdio>
#include <cstdlib>

namespace {

// Plays a board's bootloader on the master side of a pseudo-terminal. The constructor opens the
// terminal, watches the slave's path for opens and closes, makes a wake pipe and then starts a
// thread in Run. That thread polls all three: CountOpens tallies the watch events, and Answer
// looks for requests in the bytes gathered in received_. The counts and the request list are
// shared with the test under mutex_, and changed_ wakes its waits.
int BaudOf(speed_t speed) {
    switch (speed) {
        case B9600:
            return 9600;
        case B57600:
            return 57600;
        case B115200:
            return 115200;
        default:
            // An unlisted speed comes back as its termios code, which need not equal the baud.
            return static_cast<int>(speed);
    }
}

[[noreturn]] void Fail(const char* what) {
    std::perror(what);
    std::abort();
}

}  // namespace

BootloaderStandIn::Behaviour BootloaderStandIn::AnswersAt(std::set<int> bauds) {
    Behaviour behaviour;
    behaviour.listensAt = std::move(bauds);
    return behaviour;
}

BootloaderStandIn::Behaviour BootloaderStandIn::Replies(std::vector<std::uint8_t> bytes) {
    // Listening at both speeds lets the bytes go out whichever of the two is tried.
    Behaviour behaviour = AnswersAt({115200, 57600});
    behaviour.reply = std::move(bytes);
    return behaviour;
}

BootloaderStandIn::Behaviour BootloaderStandIn::HangsUp() {
    Behaviour behaviour = AnswersAt({115200, 57600});
    behaviour.hangUpOnRequest = true;
    return behaviour;
}

BootloaderStandIn::BootloaderStandIn(Behaviour behaviour) : behaviour_(std::move(behaviour)) {
    master_ = ::posix_openpt(O_RDWR | O_NOCTTY | O_NONBLOCK | O_CLOEXEC);
    if (master_ < 0 || ::grantpt(master_) != 0 || ::unlockpt(master_) != 0) {
        Fail("pseudo-terminal");
    }
    char name[64];
    if (::ptsname_r(master_, name, sizeof name) != 0) {
        Fail("ptsname_r");
    }
    device_ = name;
    watch_ = ::inotify_init1(IN_NONBLOCK | IN_CLOEXEC);
    // The watch is in place before the constructor returns, so no open by the test can be missed.
    if (watch_ < 0 || ::inotify_add_watch(watch_, name, IN_OPEN | IN_CLOSE) < 0 ||
        ::pipe2(wake_, O_CLOEXEC) != 0) {
        Fail("inotify");
    }
    // Started last, because Run uses every descriptor set up above.
    thread_ = std::thread(&BootloaderStandIn::Run, this);
}

BootloaderStandIn::~BootloaderStandIn() {
    // The byte makes the wake pipe readable, which ends Run. The join must come before the closes,
    // or the thread could still use a closed descriptor.
    const char stop = 0;
    (void)!::write(wake_[1], &stop, 1);
    thread_.join();
    for (const int fd : {master_, watch_, wake_[0], wake_[1]}) {
        // After a hang-up master_ is -1 and is already closed.
        if (fd >= 0) {
            ::close(fd);
        }
    }
}

std::vector<int> BootloaderStandIn::requests() const {
    std::lock_guard lock(mutex_);
    return requests_;
}

bool BootloaderStandIn::WaitUntilOpened(std::chrono::milliseconds timeout) const {
    std::unique_lock lock(mutex_);
    // The count never goes down, so this also holds when the slave has been closed again.
    return changed_.wait_for(lock, timeout, [this] { return opens_ > 0; });
}

bool BootloaderStandIn::WaitUntilClosed(std::chrono::milliseconds timeout) const {
    std::unique_lock lock(mutex_);
    // Before the first open openNow_ is 0 as well, so without the check on opens_ this would
    // return at once.
    return changed_.wait_for(lock, timeout, [this] { return opens_ > 0 && openNow_ == 0; });
}

void BootloaderStandIn::Run() {
    for (;;) {
        // Built anew on each pass because Answer may set master_ to -1, and poll ignores a
        // negative descriptor.
        pollfd ready[3] = {{wake_[0], POLLIN, 0}, {watch_, POLLIN, 0}, {master_, POLLIN, 0}};
        if (::poll(ready, 3, 20) < 0) {
            continue;
        }
        if (ready[0].revents) {
            return;
        }
        if (ready[1].revents) {
            CountOpens();
        }
        if (ready[2].revents & POLLIN) {
            std::uint8_t bytes[256];
            const ssize_t count = ::read(master_, bytes, sizeof bytes);
            if (count > 0) {
                received_.insert(received_.end(), bytes, bytes + count);
                Answer();
            }
        } else if (ready[2].revents & POLLHUP) {
            // No one has the slave open: nothing to read until it is opened again.
            ::usleep(2000);
        }
    }
}

void BootloaderStandIn::CountOpens() {
    alignas(inotify_event) char buffer[4096];
    // Reads until the queue is empty; the watch is non-blocking, so the last read fails instead of
    // waiting.
    for (;;) {
        const ssize_t count = ::read(watch_, buffer, sizeof buffer);
        if (count <= 0) {
            return;
        }
        std::lock_guard lock(mutex_);
        for (char* at = buffer; at < buffer + count;) {
            const auto* event = reinterpret_cast<const inotify_event*>(at);
            if (event->mask & IN_OPEN) {
                ++opens_;
                ++openNow_;
            }
            if (event->mask & IN_CLOSE) {
                --openNow_;
            }
            // Events vary in length: each is a header followed by len bytes of name.
            at += sizeof(inotify_event) + event->len;
        }
        changed_.notify_all();
    }
}

void BootloaderStandIn::Answer() {
    const std::vector<std::uint8_t> getSync{0x30, 0x20};
    // A request may arrive split over several reads or behind other bytes, so the search covers
    // everything gathered so far.
    const auto request =
        std::search(received_.begin(), received_.end(), getSync.begin(), getSync.end());
    if (request == received_.end()) {
        return;
    }
    // Drops the request and all before it; later bytes stay for the next call.
    received_.erase(received_.begin(), request + 2);
    // The opens of this attempt were reported before its request was written.
    CountOpens();
    termios line{};
    ::tcgetattr(master_, &line);
    const int baud = BaudOf(::cfgetospeed(&line));
    bool restarted = false;
    {
        std::lock_guard lock(mutex_);
        requests_.push_back(baud);
        // With two opens per attempt, a request after open 1 or 3 gets silence and one after open
        // 2 or 4 can be answered.
        restarted = opens_ % 2 == 0;
    }
    // Comes after the request is recorded, so requests() includes it, and before the speed check,
    // so listensAt plays no part here.
    if (behaviour_.hangUpOnRequest) {
        ::close(master_);
        master_ = -1;
        return;
    }
    if (!restarted || !behaviour_.listensAt.contains(baud)) {
        return;
    }
    std::size_t sent = 0;
    // The master is non-blocking and may take only part of the reply, so the rest is sent in
    // further writes.
    while (sent < behaviour_.reply.size()) {
        const ssize_t count =
            ::write(master_, behaviour_.reply.data() + sent, behaviour_.reply.size() - sent);
        if (count > 0) {
            sent += static_cast<std::size_t>(count);
        } else {
            ::usleep(1000);
        }
    }
}
