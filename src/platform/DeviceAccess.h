// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <sys/types.h>

#include <string>
#include <vector>

#include "shell/SerialPorts.h"

// Whose permissions a device's are weighed against.
struct UserIdentity {
    uid_t uid = 0;
    gid_t gid = 0;
    std::vector<gid_t> groups;  // the supplementary groups

    // This process's effective user and groups.
    static UserIdentity OfThisProcess();
};

// Whether the user may open the device for reading and writing, by its owner,
// group and mode (root may always). The device is never opened. The group of
// a device denied is named (so the user can be told to join it) unless it is
// root's or has no name.
PortAccess DeviceAccessFor(const std::string& device, const UserIdentity& user);
