// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <atomic>
#include <ostream>
#include <string>
#include <string_view>

#include "cli/CommandLine.h"
#include "shell/Services.h"

// The exit status of an upload stopped by the user (128 + SIGINT).
inline constexpr int kUploadStopped = 130;

// The kinds --upload takes: those that write a sketch.
bool IsUploadKind(std::string_view kind);
// "controller, memory or standard".
std::string UploadKinds();

// Runs `twgen --upload KIND`: generates as --generate KIND does (with
// --with-memory the memory sketch first), then finds the board, compiles
// and flashes each sketch. The files written are listed on out; the steps go
// to err, redrawn in place on one line when terminal, else one line for each
// change; a failure is one sentence on err. Reads the store and never writes
// it. The exit status: 0 uploaded, 1 not, kUploadStopped when cancel was set.
int RunUploadHeadless(const CommandLine& line, Services& program, std::ostream& out,
                      std::ostream& err, bool terminal, const std::atomic<bool>& cancel);

// The same, cancelled by Ctrl-C (SIGINT) or SIGTERM: the tool running is
// ended with its process group before the program ends; standard error's
// being a terminal chooses how the steps are drawn.
int RunUploadCommand(const CommandLine& line, Services& program, std::ostream& out,
                     std::ostream& err);
