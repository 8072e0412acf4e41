#include "credentials/WifiCredentials.h"

#include "credentials/StoredSecret.h"
#include "shell/Prompter.h"
#include "shell/SettingsStore.h"

namespace {

constexpr std::string_view kSection = "WifiPassword";
constexpr std::string_view kWhat = "Wifi password";

}  // namespace

WifiCredentials WifiCredentials::Read(SettingsStore& store, SecretProtector& secrets) {
    WifiCredentials credentials;
    credentials.username = store.ReadString(kSection, "username", "");
    StoredSecret password = ReadStoredSecret(store, secrets, kSection, "password");
    credentials.password = std::move(password.value);
    credentials.passwordStatus = password.status;
    return credentials;
}

SecretStatus WifiCredentials::Store(SettingsStore& store, SecretProtector& secrets) const {
    return StoreUserAndSecret(store, secrets, kSection, username, "password", password);
}

StoredSectionRules WifiCredentials::StoredRules() {
    return {std::string(kSection),
            {{"username", StoredKind::Text},
             {.name = "password", .kind = StoredKind::Text, .secret = true}}};
}

std::string WifiCredentials::AuthenticationLine() const {
    return "WifiAuthentication(\"" + username + ":" + password + "\");\r\n";
}

std::string_view WifiPasswordNote(const WifiCredentials& opened) {
    return UnopenedSecretNote(opened.passwordStatus, kWifiPasswordKept, kWifiPasswordUnreadable);
}

void ReportUnreadWifiPassword(const WifiCredentials& opened, Prompter& prompter) {
    ReportKeyUnavailableToRead(opened.passwordStatus, kWhat, prompter);
}

bool ConfirmWifiCredentials(std::string_view username, std::string_view password,
                            const WifiCredentials& opened, SettingsStore& store,
                            SecretProtector& secrets, Prompter& prompter) {
    WifiCredentials entered;
    if (!username.empty() && !password.empty()) {
        entered = {std::string(username), std::string(password)};
    }
    if (opened.passwordStatus == SecretStatus::KeyUnavailable && !entered.IsSet()) {
        if (username == opened.username && password.empty()) {
            return true;
        }
        prompter.Inform(KeptWhileKeyUnavailable(kWhat));
        return false;
    }
    const std::size_t length = entered.CombinedLength();
    if (length > kMaxWifiCredentialsLength) {
        prompter.Inform("Username & Password length cannot exceed 20 chars.\n\nYour length:  " +
                        std::to_string(length));
        return false;
    }
    return ReportSecretStored(entered.Store(store, secrets), kWhat,
                              "Unable to save the Wifi password.", prompter);
}
