#pragma once

#include <string>
#include <string_view>

#include "shell/StoredValue.h"

class Prompter;
class SecretProtector;
class SettingsStore;

// The user name and password that protect the controller's Wifi interface,
// kept in the "WifiPassword" section (the password protected).
struct WifiCredentials {
    std::string username;
    std::string password;
    // A password is stored but could not be opened: it reads as empty, and
    // neither the dialog nor a sketch may take it for "no password".
    bool passwordUnreadable = false;

    // Both values as stored, user name first; a missing value is empty.
    static WifiCredentials Read(SettingsStore& store, SecretProtector& secrets);

    // User name, then the password in protected form. False when it could not be stored.
    bool Store(SettingsStore& store, SecretProtector& secrets) const;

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

// The longest user name, colon and password the controller takes.
inline constexpr std::size_t kMaxWifiCredentialsLength = 20;

// OK in the password dialog: a pair with an empty field clears both; a pair
// too long for the controller is refused with a message; otherwise it is
// stored. True when the dialog may close.
bool ConfirmWifiCredentials(std::string_view username, std::string_view password,
                            SettingsStore& store, SecretProtector& secrets, Prompter& prompter);
