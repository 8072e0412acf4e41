// SPDX-License-Identifier: GPL-3.0-or-later
#include "cli/StopSignals.h"

#include <pthread.h>

#include <cstdlib>

StopSignals::StopSignals(Again again) {
    ::sigemptyset(&signals_);
    ::sigaddset(&signals_, SIGINT);
    ::sigaddset(&signals_, SIGTERM);
    ::pthread_sigmask(SIG_BLOCK, &signals_, &previous_);
    watcher_ = std::thread([this, again] { Watch(again); });
}

StopSignals::~StopSignals() {
    ending_ = true;
    ::pthread_kill(watcher_.native_handle(), SIGTERM);
    watcher_.join();
    // A signal that came meanwhile has its usual effect now.
    ::pthread_sigmask(SIG_SETMASK, &previous_, nullptr);
}

void StopSignals::Watch(Again again) {
    for (bool first = true;; first = false) {
        int signal = 0;
        if (::sigwait(&signals_, &signal) != 0 || ending_) {
            return;
        }
        if (!first && again == Again::EndsTheProgram) {
            // Ended by the signal itself, as a program that does not handle
            // it is, so that a shell running it sees the interrupt; should
            // something hold the signal back (a sanitizer's runtime can), with
            // the status a shell gives such an end.
            ::pthread_sigmask(SIG_UNBLOCK, &signals_, nullptr);
            ::raise(signal);
            std::_Exit(128 + signal);
        }
        stop_ = true;
    }
}
