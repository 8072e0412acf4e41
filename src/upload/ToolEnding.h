// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <chrono>
#include <string>
#include <string_view>

#include "shell/ProcessRunner.h"

// The sentence for a tool that did not end by itself with an exit code: it
// could not be started, ran past its time-out, or was ended by a signal;
// empty for one that exited or was cancelled. tool names it ("avrdude"),
// place where it ran ("ttyUSB0"), if anywhere.
std::string ToolEndingSentence(std::string_view tool, const RunResult& result,
                               std::chrono::milliseconds timeout, std::string_view place = {});
