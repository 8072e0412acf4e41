// SPDX-License-Identifier: GPL-3.0-or-later
#include "serial/NoControllerReason.h"

#include <cctype>
#include <cstdio>

#include "serial/ProbePort.h"

namespace {

using Outcome = SerialExchange::Outcome;

// A description in two halves, so that the speed can go between them.
struct Description {
    // An unexpected reply gives "an answer that is not the bootloader's sync reply" and "
    // (received 14 11)", so AtSpeed can put " at 115200 baud" before the bracket.
    std::string head;
    std::string tail;
    // Set when the exchange took place, since the other speed might then have ended differently.
    // The remaining outcomes read the same whatever the speed, so AtSpeed leaves it out.
    bool dependsOnSpeed = false;

    // Compares all three members, so two wrong replies with different bytes count as different and
    // are reported speed by speed.
    bool operator==(const Description&) const = default;
};

// Two uppercase digits per byte with single spaces between: {0x14, 0x0A} gives "14 0A".
std::string Hex(const std::vector<std::uint8_t>& bytes) {
    std::string text;
    for (const std::uint8_t byte : bytes) {
        char digits[4];
        std::snprintf(digits, sizeof digits, "%02X", static_cast<unsigned>(byte));
        text += (text.empty() ? "" : " ") + std::string(digits);
    }
    return text;
}

// Expects an attempt that found no controller: a reply that is not empty is called wrong without
// being compared with the sync reply. The holders matter only for a busy port.
Description Describe(const SerialExchange& exchange, const std::vector<PortHolder>& holders) {
    switch (exchange.outcome) {
        case Outcome::Exchanged:
            if (exchange.reply.empty()) {
                return {"no answer", "", true};
            }
            return {"an answer that is not the bootloader's sync reply",
                    " (received " + Hex(exchange.reply) + ")", true};
        case Outcome::NotSent:
            return {"the port did not take the request in time", ""};
        case Outcome::Missing:
            return {"there is no such device", ""};
        case Outcome::Vanished:
            return {"the device went away", ""};
        case Outcome::PermissionDenied:
            return {PermissionDeniedReason(exchange.group), ""};
        case Outcome::Busy:
            // An empty list can mean the holder could not be named, so the text must still make
            // sense without one.
            return {"in use by " + (holders.empty() ? "another program" : PortHoldersText(holders)),
                    ""};
        case Outcome::NotATerminal:
            return {"not a serial port", ""};
        // Leaves the switch for the shared return below, which also gives a result for a value
        // outside the enumerators.
        case Outcome::Failed:
            break;
    }
    return {"the port could not be used: " + exchange.detail, ""};
}

// The speed arrives as text because it may be one number or a pair such as "115200 or 57600".
std::string AtSpeed(const Description& description, const std::string& speed) {
    return description.head + (description.dependsOnSpeed ? " at " + speed + " baud" : "") +
           description.tail;
}

}  // namespace

// Joins the holders in the order given. One without a program name is shown by its process number
// alone, and an empty list gives empty text.
std::string PortHoldersText(const std::vector<PortHolder>& holders) {
    std::string text;
    for (const PortHolder& holder : holders) {
        const std::string process = "process " + std::to_string(holder.pid);
        text += (text.empty() ? "" : ", ") +
                (holder.program.empty() ? process : holder.program + " (" + process + ")");
    }
    return text;
}

std::string PermissionDeniedReason(const std::string& group) {
    if (group.empty()) {
        return "permission denied";
    }
    return "permission denied; add your account to the group '" + group + "' (`sudo usermod -aG " +
           group + " $USER`), then log in again";
}

// Has to agree with NoControllerReason: a busy port names its holders in the description, and the
// other two outcomes can have them added at the end.
bool ReasonNeedsHolders(const SerialExchange& exchange) {
    return exchange.outcome == Outcome::Busy || exchange.outcome == Outcome::Exchanged ||
           exchange.outcome == Outcome::NotSent;
}

std::string NoControllerReason(const SerialExchange& fast, const SerialExchange& legacy,
                               const std::vector<PortHolder>& holders) {
    const Description atFast = Describe(fast, holders);
    const Description atLegacy = Describe(legacy, holders);
    const std::string fastSpeed = std::to_string(kFastBaud);
    const std::string legacySpeed = std::to_string(kLegacyBaud);
    // Equal descriptions merge into one, as in "no answer at 115200 or 57600 baud". Otherwise each
    // speed leads its own half, so head and tail are joined directly; AtSpeed would name the speed
    // twice.
    std::string reason = atFast == atLegacy
                             ? AtSpeed(atFast, fastSpeed + " or " + legacySpeed)
                             : "at " + fastSpeed + " baud, " + atFast.head + atFast.tail + "; at " +
                                   legacySpeed + " baud, " + atLegacy.head + atLegacy.tail;
    // A port that opened may still be read by another program.
    const bool busy = fast.outcome == Outcome::Busy || legacy.outcome == Outcome::Busy;
    // With a busy attempt Describe has already named the holders, and adding them here would list
    // them twice.
    if (!busy && !holders.empty()) {
        reason += "; the port is also open in " + PortHoldersText(holders);
    }
    // Every description has a head that is not empty, so there is a first character. The cast to
    // unsigned char is needed because toupper is undefined for negative char values.
    reason[0] = static_cast<char>(std::toupper(static_cast<unsigned char>(reason[0])));
    return reason;
}
