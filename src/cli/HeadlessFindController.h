// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <atomic>
#include <ostream>

#include "shell/SerialPorts.h"

// The exit status of a Find Controller run stopped by the user (128 + SIGINT).
inline constexpr int kFindControllerStopped = 130;

// Runs `twgen --find-controller`: lists and tests the serial ports, all at
// once, as the window's command does. Standard output gets one list line per
// port in the order found; the error stream gets the progress ("Testing
// NAME ..." as each port's test begins, "Done"), every message and why each
// port without a controller gave none. The stop flag is read before each
// attempt. The exit status: 0 when a controller answered, 1 when none did or
// there was no port, kFindControllerStopped when stopped.
int RunFindControllerHeadless(SerialPorts& ports, const std::atomic<bool>& stop, std::ostream& out,
                              std::ostream& err);

// The same, stopped by Ctrl-C (SIGINT) or SIGTERM after the attempts under
// way; a second signal ends the program at once.
int RunFindControllerCommand(SerialPorts& ports, std::ostream& out, std::ostream& err);
