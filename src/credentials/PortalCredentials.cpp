#include "credentials/PortalCredentials.h"

#include "credentials/StoredSecret.h"
#include "shell/Prompter.h"
#include "shell/SettingsStore.h"

namespace {

constexpr std::string_view kSection = "Portal";
constexpr std::string_view kWhat = "portal key";

}  // namespace

PortalCredentials PortalCredentials::Read(SettingsStore& store, SecretProtector& secrets) {
    PortalCredentials credentials;
    credentials.username = StoredUsername(store);
    StoredSecret key = ReadStoredSecret(store, secrets, kSection, "key");
    credentials.key = std::move(key.value);
    credentials.keyStatus = key.status;
    return credentials;
}

std::string PortalCredentials::StoredUsername(SettingsStore& store) {
    return store.ReadString(kSection, "username", "");
}

SecretStatus PortalCredentials::Store(SettingsStore& store, SecretProtector& secrets) const {
    return StoreUserAndSecret(store, secrets, kSection, username, "key", key);
}

StoredSectionRules PortalCredentials::StoredRules() {
    return {std::string(kSection),
            {{"username", StoredKind::Text},
             {.name = "key", .kind = StoredKind::Text, .secret = true}}};
}

std::string PortalCredentials::PortalLines() const {
    if (username.empty()) {
        return {};
    }
    std::string lines =
        "    // This sends all the data to the portal\r\n"
        "    // Do not add any custom code that changes any relay status after this line\r\n"
        "    // The only code after this line should be the ShowInterface function\r\n"
        "    Tidewarden.Portal(\"" +
        username;
    if (!key.empty()) {
        lines += "\", \"" + key;
    }
    lines += "\");\r\n";
    return lines;
}

std::string_view PortalKeyNote(const PortalCredentials& opened) {
    return UnopenedSecretNote(opened.keyStatus, kPortalKeyKept, kPortalKeyUnreadable);
}

void ReportUnreadPortalKey(const PortalCredentials& opened, Prompter& prompter) {
    ReportKeyUnavailableToRead(opened.keyStatus, kWhat, prompter);
}

bool ConfirmPortalCredentials(const PortalCredentials& entered, const PortalCredentials& opened,
                              SettingsStore& store, SecretProtector& secrets, Prompter& prompter) {
    if (opened.keyStatus == SecretStatus::KeyUnavailable && entered.key.empty()) {
        if (entered.username == opened.username) {
            return true;
        }
        prompter.Inform(KeptWhileKeyUnavailable(kWhat));
        return false;
    }
    return ReportSecretStored(entered.Store(store, secrets), kWhat,
                              "Unable to save the portal key.", prompter);
}
