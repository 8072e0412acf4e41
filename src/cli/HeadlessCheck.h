// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <atomic>
#include <ostream>

#include "cli/CommandLine.h"
#include "shell/Services.h"

// The exit status of a check stopped by the user (128 + SIGINT).
inline constexpr int kCheckStopped = 130;

// Runs `twgen --check [--json]`: the whole setup as Help > Check Setup
// reports it, on out as text (one line per item) or, with --json, as JSON;
// what the start has to tell (a folder that cannot be made) goes through the
// prompter. It reads the settings file and never writes it. The stop flag
// ends a tool being asked at once. The exit status: 0 when everything the
// build and the upload need is there (warnings allowed), 1 when something
// is missing, kCheckStopped when stopped.
int RunCheckHeadless(const CommandLine& line, Services& program, const std::atomic<bool>& stop,
                     std::ostream& out);

// The same, stopped by Ctrl-C (SIGINT) or SIGTERM; a second signal ends the
// program at once.
int RunCheckCommand(const CommandLine& line, Services& program, std::ostream& out);
