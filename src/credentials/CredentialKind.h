// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <cstddef>
#include <string>
#include <string_view>

#include "shell/SecretProtector.h"
#include "shell/StoredValue.h"

class Prompter;
class SettingsStore;

// A user name and its secret as read from the store.
struct UserAndSecret {
    std::string username;
    std::string secret;
    // How the stored secret read (see StoredSecret): when not Done it reads
    // as empty, and neither a dialog nor a sketch may take it for "no secret".
    SecretStatus status = SecretStatus::Done;
};

// One kind of credentials the user sets in a dialog of its own: a user name
// kept as it is and a secret kept protected, in one section of the store.
struct CredentialKind {
    std::string_view section;
    std::string_view secretName;  // the stored value holding the secret
    std::string_view what;        // how messages name the secret
    // The dialog's note while the stored secret cannot be read for want of
    // the user's key.
    std::string_view kept;
    // What the dialog and Generate say when the stored secret cannot be opened.
    std::string_view unreadable;
    // OK when the secret could not be protected for another reason.
    std::string_view saveFailed;
    // A user name without a secret, or a secret without a user name, is
    // stored as both empty.
    bool bothOrNeither = false;
    // The longest user name, colon and secret the controller takes (0: any),
    // and the refusal of a longer one, which the length ends.
    std::size_t maxLength = 0;
    std::string_view tooLong = {};

    // Both values as stored, user name first; a missing value is empty.
    UserAndSecret Read(SettingsStore& store, SecretProtector& secrets) const;
    // The user name alone, without opening the secret.
    std::string StoredUsername(SettingsStore& store) const;
    // User name, then the secret in protected form; nothing is written unless
    // both are (see StoreUserAndSecret).
    SecretStatus Store(std::string_view username, std::string_view secret, SettingsStore& store,
                       SecretProtector& secrets) const;
    // The section: the user name, and the secret protected.
    StoredSectionRules StoredRules() const;

    // The note under the dialog's fields for how the stored secret read;
    // empty when it read.
    std::string_view Note(const UserAndSecret& opened) const;
    // The dialog has opened on a stored secret that cannot be read for want
    // of the user's key: says so.
    void ReportUnread(const UserAndSecret& opened, Prompter& prompter) const;
    // OK in the dialog, which opened on what was stored: the pair is stored
    // as entered (see bothOrNeither); one too long is refused with a
    // message. While the stored secret cannot be read for want of the user's
    // key, only a new secret replaces it: OK on the user name the dialog
    // opened with and no secret changes nothing, anything else without a new
    // secret is refused with a message. False when the dialog stays open with
    // what was typed; the user has been told why.
    bool Confirm(std::string_view username, std::string_view secret, const UserAndSecret& opened,
                 SettingsStore& store, SecretProtector& secrets, Prompter& prompter) const;
};

// The user name and password that protect the controller's Wifi interface.
inline constexpr CredentialKind kWifiPassword{
    .section = "WifiPassword",
    .secretName = "password",
    .what = "Wifi password",
    .kept =
        "The saved password could not be read from the desktop keyring. It is kept as it is "
        "unless you type a new one.",
    .unreadable =
        "The saved Wifi password could not be opened. Set it again in the Password "
        "Protect Controller dialog (Controller > Password Protect WIFI...).",
    .saveFailed = "Unable to save the Wifi password.",
    .bothOrNeither = true,
    .maxLength = 20,
    .tooLong = "Username & Password length cannot exceed 20 chars.\n\nYour length:  ",
};

// The web portal's user name and optional key.
inline constexpr CredentialKind kPortalKey{
    .section = "Portal",
    .secretName = "key",
    .what = "portal key",
    .kept =
        "The saved portal key could not be read from the desktop keyring. It is kept as it "
        "is unless you type a new one.",
    .unreadable =
        "The saved portal key could not be opened. Set it again in the Portal "
        "Configuration dialog (Controller > Portal...).",
    .saveFailed = "Unable to save the portal key.",
};
