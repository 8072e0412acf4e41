#pragma once

#include <string>
#include <string_view>

#include "shell/SecretProtector.h"
#include "shell/StoredValue.h"

class Prompter;
class SettingsStore;

// What the portal dialog and Generate say when the stored key could not be opened.
inline constexpr std::string_view kPortalKeyUnreadable =
    "The saved portal key could not be opened. Set it again in the Portal Configuration "
    "dialog (Controller > Portal...).";

// The portal dialog's note while the stored key cannot be read for want of the user's key.
inline constexpr std::string_view kPortalKeyKept =
    "The saved portal key could not be read from the desktop keyring. It is kept as it is "
    "unless you type a new one.";

// The web portal's user name and optional key, kept in the "Portal" section
// (the key protected).
struct PortalCredentials {
    std::string username;
    std::string key;
    // How the stored key read (see StoredSecret): when not Done it reads as
    // empty, and neither the dialog nor a sketch may take it for "no key".
    SecretStatus keyStatus = SecretStatus::Done;

    // Both values as stored, user name first; a missing value is empty.
    static PortalCredentials Read(SettingsStore& store, SecretProtector& secrets);
    // The user name alone, without opening the key.
    static std::string StoredUsername(SettingsStore& store);

    // The "Portal" section: the user name, and the key protected.
    static StoredSectionRules StoredRules();

    // User name, then the key in protected form; nothing is written unless
    // both are (see StoreUserAndSecret).
    SecretStatus Store(SettingsStore& store, SecretProtector& secrets) const;

    // The lines of loop() that send the data to the portal, indented; nothing
    // without a user name.
    std::string PortalLines() const;
};

// The note under the portal dialog's fields for how the stored key read;
// empty when it read.
std::string_view PortalKeyNote(const PortalCredentials& opened);

// The portal dialog has opened on a stored key that cannot be read for want
// of the user's key: says so.
void ReportUnreadPortalKey(const PortalCredentials& opened, Prompter& prompter);

// OK in the portal dialog, which opened on what was stored: the user name and
// key are stored as they were entered. While the stored key cannot be read
// for want of the user's key, only a new key replaces it: OK on the user name
// the dialog opened with and no key changes nothing, anything else without a
// new key is refused. False when nothing was stored; the user has been told, and the
// dialog stays open with what was typed.
bool ConfirmPortalCredentials(const PortalCredentials& entered, const PortalCredentials& opened,
                              SettingsStore& store, SecretProtector& secrets, Prompter& prompter);
