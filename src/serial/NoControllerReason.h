// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <string>
#include <vector>

#include "shell/SerialPorts.h"

// Why this user may not open a port, with the fix when the port's group is
// known: "permission denied; add your account to the group 'dialout' ...".
std::string PermissionDeniedReason(const std::string& group);

// The programs holding a port, for a reason: "minicom (process 812), process 90".
std::string PortHoldersText(const std::vector<PortHolder>& holders);

// Whether telling why a port gave no answer needs the programs holding it open.
bool ReasonNeedsHolders(const SerialExchange& exchange);

// Why no controller answered on a port, from its attempt at 115200 baud and
// its attempt at 57600 baud, with the other programs that hold the port open:
// "No answer at 115200 or 57600 baud".
std::string NoControllerReason(const SerialExchange& fast, const SerialExchange& legacy,
                               const std::vector<PortHolder>& holders);
