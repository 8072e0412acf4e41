// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <string>
#include <string_view>

#include "shell/SecretProtector.h"

class SettingsStore;

// A secret as read from the store.
struct StoredSecret {
    std::string value;
    // Done: opened, plain text, or nothing stored. KeyUnavailable: a protected
    // value is stored and still good, but its key cannot be had now. Failed: a
    // protected value is stored but cannot be opened (another user's key, a
    // damaged key or text) and must be set again. Either way the value reads
    // as empty.
    SecretStatus status = SecretStatus::Done;
};

// A secret kept in the store in protected form. A value that is not in that
// form is plain text left by an earlier release and is taken as it is.
StoredSecret ReadStoredSecret(SettingsStore& store, SecretProtector& secrets,
                              std::string_view section, std::string_view name);

// Writes the user name as it is, then the secret protected (an empty secret
// as an empty value), both in one store batch. When the secret cannot be
// protected nothing is written: KeyUnavailable when its key cannot be had
// now, Failed otherwise or when something was not written.
SecretStatus StoreUserAndSecret(SettingsStore& store, SecretProtector& secrets,
                                std::string_view section, std::string_view username,
                                std::string_view secretName, std::string_view secret);

// What is said when the key of a stored secret cannot be had now; what names
// the secret ("Wifi password").
std::string KeyUnavailableToRead(std::string_view what);
std::string KeyUnavailableToSave(std::string_view what);
// OK in a dialog that would replace or clear such a secret without a new one.
std::string KeptWhileKeyUnavailable(std::string_view what);
