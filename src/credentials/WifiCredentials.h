#pragma once

#include <string>
#include <string_view>

#include "shell/SecretProtector.h"
#include "shell/StoredValue.h"

class Prompter;
class SettingsStore;

// The user name and password that protect the controller's Wifi interface,
// kept in the "WifiPassword" section (the password protected).
struct WifiCredentials {
    std::string username;
    std::string password;
    // How the stored password read (see StoredSecret): when not Done it
    // reads as empty, and neither the dialog nor a sketch may take it for
    // "no password".
    SecretStatus passwordStatus = SecretStatus::Done;

    // Both values as stored, user name first; a missing value is empty.
    static WifiCredentials Read(SettingsStore& store, SecretProtector& secrets);

    // User name, then the password in protected form; nothing is written
    // unless both are (see StoreUserAndSecret).
    SecretStatus Store(SettingsStore& store, SecretProtector& secrets) const;

    // The "WifiPassword" section: the user name, and the password protected.
    static StoredSectionRules StoredRules();

    // Set exactly when both are non-empty.
    bool IsSet() const { return !username.empty() && !password.empty(); }

    // User name, colon and password together.
    std::size_t CombinedLength() const { return username.size() + password.size() + 1; }

    // The call the sketches write (after their indent): WifiAuthentication("user:password");
    std::string AuthenticationLine() const;
};

// What the password dialog and Generate say when the stored password could not be opened.
inline constexpr std::string_view kWifiPasswordUnreadable =
    "The saved Wifi password could not be opened. Set it again in the Password Protect "
    "Controller dialog (Controller > Password Protect WIFI...).";

// The password dialog's note while the stored password cannot be read for want of the user's key.
inline constexpr std::string_view kWifiPasswordKept =
    "The saved password could not be read from the desktop keyring. It is kept as it is unless "
    "you type a new one.";

// The note under the password dialog's fields for how the stored password
// read; empty when it read.
std::string_view WifiPasswordNote(const WifiCredentials& opened);

// The dialog has opened on a stored password that cannot be read for want of
// the user's key: says so.
void ReportUnreadWifiPassword(const WifiCredentials& opened, Prompter& prompter);

// The longest user name, colon and password the controller takes.
inline constexpr std::size_t kMaxWifiCredentialsLength = 20;

// OK in the password dialog, which opened on what was stored: a pair with an
// empty field clears both; a pair too long for the controller is refused with
// a message; otherwise it is stored. While the stored password cannot be
// read for want of the user's key, only a new pair replaces it: OK on the
// user name it opened with and no password changes nothing, anything else
// without a new pair is refused with a message. True when the dialog may
// close.
bool ConfirmWifiCredentials(std::string_view username, std::string_view password,
                            const WifiCredentials& opened, SettingsStore& store,
                            SecretProtector& secrets, Prompter& prompter);
