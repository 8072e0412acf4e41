#pragma once

#include <string>
#include <string_view>

class Prompter;
class SecretProtector;
class SettingsStore;

// The user name and password that protect the controller's Wifi interface,
// kept in the "WifiPassword" section (the password protected).
struct WifiCredentials {
    std::string username;
    std::string password;

    // Both values as stored, user name first; a missing value is empty.
    static WifiCredentials Read(SettingsStore& store, SecretProtector& secrets);

    // User name, then the password in protected form. False when it could not be stored.
    bool Store(SettingsStore& store, SecretProtector& secrets) const;

    // Set exactly when both are non-empty.
    bool IsSet() const { return !username.empty() && !password.empty(); }

    // User name, colon and password together.
    std::size_t CombinedLength() const { return username.size() + password.size() + 1; }

    // The call the sketches write (after their indent): WifiAuthentication("user:password");
    std::string AuthenticationLine() const;
};

// The longest user name, colon and password the controller takes.
inline constexpr std::size_t kMaxWifiCredentialsLength = 20;

// OK in the password dialog: a pair with an empty field clears both; a pair
// too long for the controller is refused with a message; otherwise it is
// stored. True when the dialog may close.
bool ConfirmWifiCredentials(std::string_view username, std::string_view password,
                            SettingsStore& store, SecretProtector& secrets, Prompter& prompter);
