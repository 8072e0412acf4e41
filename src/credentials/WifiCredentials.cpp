/*
 * Loads and stores the wifi user name and password, builds the sketch's authentication line and
 * checks entered values before saving them. ConfirmWifiCredentials fills a new object, measures it
 * and hands it to Store, and reports a failure of either step through the prompter. The password
 * is plain text in the struct and is protected on its way to the store.
 */
#include "credentials/WifiCredentials.h"

#include "credentials/StoredSecret.h"
#include "shell/Prompter.h"
#include "shell/SettingsStore.h"

namespace {

constexpr std::string_view kSection = "WifiPassword";

}  // namespace

WifiCredentials WifiCredentials::Read(SettingsStore& store, SecretProtector& secrets) {
    WifiCredentials credentials;
    credentials.username = store.ReadString(kSection, "username", "");
    StoredSecret password = ReadStoredSecret(store, secrets, kSection, "password");
    credentials.password = std::move(password.value);
    credentials.passwordUnreadable = password.unreadable;
    return credentials;
}

bool WifiCredentials::Store(SettingsStore& store, SecretProtector& secrets) const {
    return StoreUserAndSecret(store, secrets, kSection, username, "password", password);
}

StoredSectionRules WifiCredentials::StoredRules() {
    return {std::string(kSection),
            {{"username", StoredKind::Text},
             {.name = "password", .kind = StoredKind::Text, .secret = true}}};
}

// Both values share one argument: ann and pw1 give WifiAuthentication("ann:pw1");.
std::string WifiCredentials::AuthenticationLine() const {
    return "WifiAuthentication(\"" + username + ":" + password + "\");\r\n";
}

bool ConfirmWifiCredentials(std::string_view username, std::string_view password,
                            SettingsStore& store, SecretProtector& secrets, Prompter& prompter) {
    WifiCredentials entered;
    // With either value empty, both stay empty: entering ann without a password stores two empty
    // values over the saved pair.
    if (!username.empty() && !password.empty()) {
        entered = {std::string(username), std::string(password)};
    }
    const std::size_t length = entered.CombinedLength();
    // Checked before Store, so a pair that is too long leaves the saved one as it was.
    if (length > kMaxWifiCredentialsLength) {
        prompter.Inform("Username & Password length cannot exceed 20 chars.\n\nYour length:  " +
                        std::to_string(length));
        return false;
    }
    if (!entered.Store(store, secrets)) {
        prompter.Inform("Unable to save the Wifi password.");
        return false;
    }
    return true;
}
