// SPDX-License-Identifier: GPL-3.0-or-later
#include "platform/DeviceAccess.h"

#include <grp.h>
#include <sys/stat.h>
#include <unistd.h>

#include <algorithm>
#include <cerrno>
#include <cstring>

namespace {

// Weighs a device node's owner, group and mode against a user's identity and turns the outcome
// into a PortAccess. DeviceAccessFor stats the path and sorts a failed stat by its errno;
// otherwise MayReadAndWrite picks one permission class and tests it. Only a denial decided by the
// mode carries a group name, which GroupName leaves empty for group 0 or a failed lookup.
std::string GroupName(gid_t gid) {
    if (gid == 0) {
        return {};
    }
    group entry{};
    group* found = nullptr;
    char buffer[4096];
    if (::getgrgid_r(gid, &entry, buffer, sizeof buffer, &found) != 0 || !found) {
        return {};
    }
    return found->gr_name;
}

// Whether the mode's bits in the class that applies to the user grant both
// reading and writing.
bool MayReadAndWrite(const struct stat& file, const UserIdentity& user) {
    if (user.uid == 0) {
        return true;
    }
    mode_t wanted = 0;
    // The first class that matches decides alone, as in the kernel: an owner facing mode 0060 is
    // denied even when also in the group.
    if (file.st_uid == user.uid) {
        wanted = S_IRUSR | S_IWUSR;
    } else if (file.st_gid == user.gid || std::find(user.groups.begin(), user.groups.end(),
                                                    file.st_gid) != user.groups.end()) {
        wanted = S_IRGRP | S_IWGRP;
    } else {
        wanted = S_IROTH | S_IWOTH;
    }
    // Both bits are needed: for the group class, 0640 & 0060 gives 0040, so read alone is a
    // denial.
    return (file.st_mode & wanted) == wanted;
}

}  // namespace

UserIdentity UserIdentity::OfThisProcess() {
    UserIdentity user;
    user.uid = ::geteuid();
    user.gid = ::getegid();
    const int count = ::getgroups(0, nullptr);
    if (count > 0) {
        user.groups.resize(static_cast<std::size_t>(count));
        const int filled = ::getgroups(count, user.groups.data());
        // A failed second call returns -1, which becomes an empty list here instead of a huge
        // size.
        user.groups.resize(static_cast<std::size_t>(std::max(filled, 0)));
    }
    return user;
}

PortAccess DeviceAccessFor(const std::string& device, const UserIdentity& user) {
    PortAccess access;
    struct stat file {};
    if (::stat(device.c_str(), &file) != 0) {
        const int error = errno;
        if (error == ENOENT || error == ENOTDIR) {
            access.state = PortAccess::State::Missing;
        } else if (error == EACCES) {
            access.state = PortAccess::State::PermissionDenied;
        } else {
            char buffer[256];
            access.detail = ::strerror_r(error, buffer, sizeof buffer);
        }
        return access;
    }
    if (MayReadAndWrite(file, user)) {
        access.state = PortAccess::State::Allowed;
        return access;
    }
    access.state = PortAccess::State::PermissionDenied;
    access.group = GroupName(file.st_gid);
    return access;
}
