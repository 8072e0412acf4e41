// SPDX-License-Identifier: GPL-3.0-or-later
#include "platform/DeviceAccess.h"

#include <grp.h>
#include <sys/stat.h>
#include <unistd.h>

#include <filesystem>

#include <gtest/gtest.h>

#include "platform/EnumerateComPorts.h"
#include "support/TempDir.h"

namespace {

namespace fs = std::filesystem;

// A serial port in a fake /sys and /dev tree, never a real device: its node
// is a plain file whose owner, group and mode stand for the device's.
class DeviceAccessTest : public ::testing::Test {
protected:
    // Builds one port the way sysfs shows it, with a class entry whose device link leads to a
    // device folder, plus the node in /dev. The tests then work with the ids read back here, so
    // they hold both as root and as an ordinary user.
    DeviceAccessTest() {
        fs::create_directories(tree / "sys/devices/usb1");
        fs::create_directories(tree / "sys/class/tty/ttyUSB0");
        fs::create_directory_symlink(tree / "sys/devices/usb1",
                                     tree / "sys/class/tty/ttyUSB0/device");
        WriteFile(node(), "");
        // As root the node goes to another user, and to the group a
        // distribution gives serial ports.
        if (::geteuid() == 0) {
            const group* dialout = ::getgrnam("dialout");
            // Without a dialout group the bare number 4242 serves as the group id.
            EXPECT_EQ(::chown(node().c_str(), 4242, dialout ? dialout->gr_gid : 4242), 0);
        }
        struct stat file {};
        EXPECT_EQ(::stat(node().c_str(), &file), 0);
        owner = file.st_uid;
        deviceGroup = file.st_gid;
        const group* named = ::getgrgid(deviceGroup);
        // Group 0, or an id with no entry in the group database, leaves the name empty, and the
        // denied port is then expected to report an empty group too.
        groupName = deviceGroup == 0 || !named ? "" : named->gr_name;
    }

    std::string node() const { return tree / "dev/ttyUSB0"; }

    // Someone who is neither the owner nor root.
    UserIdentity Stranger(std::vector<gid_t> groups = {}) const {
        // Both ids are shifted, so an owner of 4242 gives user 5242. The primary group does not
        // match either, which leaves the passed list as the one way into the device's group.
        return {owner + 1000, deviceGroup + 1000, std::move(groups)};
    }

    TempDir tree;
    uid_t owner = 0;
    gid_t deviceGroup = 0;
    std::string groupName;
};

TEST_F(DeviceAccessTest, AListedPortTheUserIsNotInTheGroupOfIsDeniedWithItsGroup) {
    ::chmod(node().c_str(), 0660);
    const auto devices = EnumerateComPorts(tree / "sys", tree / "dev");
    ASSERT_EQ(devices, std::vector<std::string>{node()});
    // The path comes from the enumeration itself, which shows that a port stays listed even when
    // this user may not open it.
    const PortAccess denied = DeviceAccessFor(devices->front(), Stranger());
    EXPECT_EQ(denied.state, PortAccess::State::PermissionDenied);
    EXPECT_EQ(denied.group, groupName);
    EXPECT_EQ(DeviceAccessFor(node(), Stranger({deviceGroup})).state, PortAccess::State::Allowed)
        << "joining the group is the fix";
}

TEST_F(DeviceAccessTest, TheClassThatAppliesDecides) {
    struct Case {
        const char* who;
        mode_t mode;
        UserIdentity user;
        PortAccess::State expected;
    };
    UserIdentity primary = Stranger();
    // The supplementary list stays empty here, so access can come from the primary group alone.
    primary.gid = deviceGroup;
    UserIdentity theOwner = Stranger();
    theOwner.uid = owner;
    // The identity is passed in as data, so no case has to switch the user of the process. Mode
    // 0640 gives the group read without write, which is not enough, and root is let in even at
    // 0000.
    const std::vector<Case> cases{
        {"a member of the group", 0660, Stranger({deviceGroup}), PortAccess::State::Allowed},
        {"the group as primary group", 0660, primary, PortAccess::State::Allowed},
        {"a reader only", 0640, Stranger({deviceGroup}), PortAccess::State::PermissionDenied},
        {"anyone on an open device", 0666, Stranger(), PortAccess::State::Allowed},
        {"the owner", 0600, theOwner, PortAccess::State::Allowed},
        {"the owner of a group-only device", 0060, theOwner, PortAccess::State::PermissionDenied},
        {"root", 0000, UserIdentity{0, 0, {}}, PortAccess::State::Allowed},
    };
    for (const Case& c : cases) {
        ::chmod(node().c_str(), c.mode);
        EXPECT_EQ(DeviceAccessFor(node(), c.user).state, c.expected) << c.who;
    }
    // This node was never created, and that must be told apart from a denied one.
    EXPECT_EQ(DeviceAccessFor(tree / "dev/ttyUSB9", Stranger()).state, PortAccess::State::Missing);
}

}  // namespace
