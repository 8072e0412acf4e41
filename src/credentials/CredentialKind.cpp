// SPDX-License-Identifier: GPL-3.0-or-later
#include "credentials/CredentialKind.h"

#include "credentials/StoredSecret.h"
#include "shell/Prompter.h"
#include "shell/SettingsStore.h"

namespace {

// Reads, checks and stores a user name with its secret, taking section, limits and messages from
// the fields of the kind. Read yields the pair with a status, which Note and ReportUnread turn
// into text; Confirm takes that same pair again to tell an untouched dialog from a changed one,
// and writes through Store. The value name here must stay equal to the one StoreUserAndSecret
// writes, or a stored user name would not be found again.
constexpr std::string_view kUsername = "username";

}  // namespace

UserAndSecret CredentialKind::Read(SettingsStore& store, SecretProtector& secrets) const {
    UserAndSecret credentials;
    credentials.username = StoredUsername(store);
    StoredSecret secret = ReadStoredSecret(store, secrets, section, secretName);
    credentials.secret = std::move(secret.value);
    credentials.status = secret.status;
    return credentials;
}

std::string CredentialKind::StoredUsername(SettingsStore& store) const {
    return store.ReadString(section, kUsername, "");
}

SecretStatus CredentialKind::Store(std::string_view username, std::string_view secret,
                                   SettingsStore& store, SecretProtector& secrets) const {
    return StoreUserAndSecret(store, secrets, section, username, secretName, secret);
}

StoredSectionRules CredentialKind::StoredRules() const {
    return {std::string(section),
            {{std::string(kUsername), StoredKind::Text},
             {.name = std::string(secretName), .kind = StoredKind::Text, .secret = true}}};
}

std::string_view CredentialKind::Note(const UserAndSecret& opened) const {
    switch (opened.status) {
        case SecretStatus::Done:
            break;
        case SecretStatus::KeyUnavailable:
            return kept;
        case SecretStatus::Failed:
            return unreadable;
    }
    return {};
}

void CredentialKind::ReportUnread(const UserAndSecret& opened, Prompter& prompter) const {
    // A Failed secret gets no box here; its text comes from Note.
    if (opened.status == SecretStatus::KeyUnavailable) {
        prompter.Inform(KeyUnavailableToRead(what));
    }
}

bool CredentialKind::Confirm(std::string_view username, std::string_view secret,
                             const UserAndSecret& opened, SettingsStore& store,
                             SecretProtector& secrets, Prompter& prompter) const {
    std::string_view enteredUser = username;
    std::string_view enteredSecret = secret;
    // For kWifiPassword the name "ann" without a secret becomes two empty values, which clears the
    // stored pair.
    if (bothOrNeither && (username.empty() || secret.empty())) {
        enteredUser = {};
        enteredSecret = {};
    }
    // Tested after the pair rule, so a secret typed without its required user name counts as none
    // and cannot wipe the stored one.
    if (opened.status == SecretStatus::KeyUnavailable && enteredSecret.empty()) {
        // Compares what was typed, not the emptied pair, and returns without writing.
        if (username == opened.username && secret.empty()) {
            return true;
        }
        prompter.Inform(KeptWhileKeyUnavailable(what));
        return false;
    }
    // The 1 is the colon. With a maxLength of 20, a name of 10 and a secret of 9 bytes make 20 and
    // pass; one more byte is refused.
    const std::size_t length = enteredUser.size() + enteredSecret.size() + 1;
    if (maxLength != 0 && length > maxLength) {
        prompter.Inform(std::string(tooLong) + std::to_string(length));
        return false;
    }
    switch (Store(enteredUser, enteredSecret, store, secrets)) {
        case SecretStatus::Done:
            return true;
        case SecretStatus::KeyUnavailable:
            prompter.Inform(KeyUnavailableToSave(what));
            return false;
        case SecretStatus::Failed:
            break;
    }
    prompter.Inform(saveFailed);
    return false;
}
