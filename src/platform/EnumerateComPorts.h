// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <optional>
#include <string>
#include <vector>

// The device paths of the computer's real serial ports, in the order the
// system lists them: every tty under <sysRoot>/class/tty with a device behind
// it and a node under devRoot, a "ttyS" one only when it is a real UART. Never
// a pseudo-terminal, a virtual console or the kernel's active console. Nothing
// when the tty class cannot be read.
std::optional<std::vector<std::string>> EnumerateComPorts(const std::string& sysRoot,
                                                          const std::string& devRoot);
