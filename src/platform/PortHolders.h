// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <string>
#include <vector>

#include "shell/SerialPorts.h"

// The processes under procRoot ("/proc") that have the device open, by their
// open files; processes whose files this user may not see are left out.
std::vector<PortHolder> FindPortHolders(const std::string& procRoot, const std::string& device);
