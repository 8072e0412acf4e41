// SPDX-License-Identifier: GPL-3.0-or-later
#include "serial/NoControllerReason.h"

#include <gtest/gtest.h>

#include "support/FakeSerialPorts.h"

namespace {

using Outcome = SerialExchange::Outcome;

// An attempt refused for lack of permission. The group ends up in the advice on which group to
// join; an empty one leaves just "Permission denied".
SerialExchange Denied(std::string group) {
    SerialExchange exchange = Failed(Outcome::PermissionDenied);
    exchange.group = std::move(group);
    return exchange;
}

// An attempt that failed with the system's own error text, which the reason repeats after "The
// port could not be used:".
SerialExchange SystemFailure(std::string detail) {
    SerialExchange exchange = Failed(Outcome::Failed);
    exchange.detail = std::move(detail);
    return exchange;
}

// One row of the table: what the attempts at 115200 (fast) and 57600 (legacy) met, who holds the
// port, and the sentence expected from that.
struct ReasonCase {
    const char* what;
    SerialExchange fast;
    SerialExchange legacy;
    std::vector<PortHolder> holders;
    std::string expected;
};

// When both attempts met the same thing it is told once; when they differ, each speed gets its own
// clause, 115200 first. Bytes 0x00 0xF8 followed by silence thus become "(received 00 F8); at
// 57600 baud, no answer".
TEST(NoControllerReason, NamesWhatTheAttemptsMet) {
    // Serves two kinds of row. For a busy port the holder is the whole reason, "In use by
    // ModemManager (process 812)"; for a silent one it is added after the silence as "also open
    // in".
    const std::vector<PortHolder> modemManager{{"ModemManager", 812}};
    // Received bytes are written as two upper-case hex digits, zero included. A holder without a
    // name is given by its number alone, as "process 77", and a busy port without known holders
    // falls back to "another program". Outcomes that have nothing to do with speed, such as a
    // device that does not exist, name no baud rate.
    const std::vector<ReasonCase> cases{
        {"silence at both speeds",
         Replied({}),
         Replied({}),
         {},
         "No answer at 115200 or 57600 baud"},
        {"the same wrong bytes",
         Replied({0x14, 0x51}),
         Replied({0x14, 0x51}),
         {},
         "An answer that is not the bootloader's sync reply at 115200 or 57600 baud "
         "(received 14 51)"},
        {"different answers",
         Replied({0x00, 0xF8}),
         Replied({}),
         {},
         "At 115200 baud, an answer that is not the bootloader's sync reply (received 00 F8); "
         "at 57600 baud, no answer"},
        {"a single byte",
         Replied({0x14}),
         Replied({0x14}),
         {},
         "An answer that is not the bootloader's sync reply at 115200 or 57600 baud "
         "(received 14)"},
        {"permission, with the group to join",
         Denied("dialout"),
         Denied("dialout"),
         {},
         "Permission denied; add your account to the group 'dialout' "
         "(`sudo usermod -aG dialout $USER`), then log in again"},
        {"permission, the device's own group",
         Denied("uucp"),
         Denied("uucp"),
         {},
         "Permission denied; add your account to the group 'uucp' "
         "(`sudo usermod -aG uucp $USER`), then log in again"},
        {"permission, no group to advise", Denied(""), Denied(""), {}, "Permission denied"},
        {"held by a named program", Failed(Outcome::Busy), Failed(Outcome::Busy), modemManager,
         "In use by ModemManager (process 812)"},
        {"held by programs the system names in part",
         Failed(Outcome::Busy),
         Failed(Outcome::Busy),
         {{"brltty", 640}, {"", 77}},
         "In use by brltty (process 640), process 77"},
        {"held, the holder unseen",
         Failed(Outcome::Busy),
         Failed(Outcome::Busy),
         {},
         "In use by another program"},
        {"silent while another program reads it", Replied({}), Replied({}), modemManager,
         "No answer at 115200 or 57600 baud; the port is also open in ModemManager "
         "(process 812)"},
        {"no such device",
         Failed(Outcome::Missing),
         Failed(Outcome::Missing),
         {},
         "There is no such device"},
        {"unplugged during the second attempt",
         Replied({}),
         Failed(Outcome::Vanished),
         {},
         "At 115200 baud, no answer; at 57600 baud, the device went away"},
        {"not a terminal",
         Failed(Outcome::NotATerminal),
         Failed(Outcome::NotATerminal),
         {},
         "Not a serial port"},
        {"the request stuck",
         Failed(Outcome::NotSent),
         Failed(Outcome::NotSent),
         {},
         "The port did not take the request in time"},
        {"another failure",
         SystemFailure("Input/output error"),
         SystemFailure("Input/output error"),
         {},
         "The port could not be used: Input/output error"},
    };
    for (const ReasonCase& c : cases) {
        // The row's description is printed on a failure, since the loop gives the rows no names of
        // their own.
        EXPECT_EQ(NoControllerReason(c.fast, c.legacy, c.holders), c.expected) << c.what;
    }
}

// Decides whether the holders of a port are worth looking up after an attempt. Refused permission,
// an absent device or something that is no terminal already explain themselves.
TEST(NoControllerReason, HoldersAreLookedUpOnlyWhereTheyExplainSomething) {
    EXPECT_TRUE(ReasonNeedsHolders(Failed(Outcome::Busy)));
    // Silence counts as well, because another program may have the same port open without making
    // it busy; the reason then mentions that program.
    EXPECT_TRUE(ReasonNeedsHolders(Replied({})));
    EXPECT_TRUE(ReasonNeedsHolders(Failed(Outcome::NotSent)));
    EXPECT_FALSE(ReasonNeedsHolders(Denied("dialout")));
    EXPECT_FALSE(ReasonNeedsHolders(Failed(Outcome::Missing)));
    EXPECT_FALSE(ReasonNeedsHolders(Failed(Outcome::NotATerminal)));
}

}  // namespace
