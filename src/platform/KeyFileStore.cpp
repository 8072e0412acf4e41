// SPDX-License-Identifier: GPL-3.0-or-later
#include "platform/KeyFileStore.h"

#include "platform/KeyFile.h"
#include "platform/SetAsideFile.h"

KeyFileStore::KeyFileStore(std::string path) : path_(std::move(path)) {}

KeyAccess KeyFileStore::OpeningKeys(std::vector<SecretKey>& keys) {
    SecretKey key;
    if (ReadKeyFile(path_, key) == KeyFileState::Read) {
        keys.push_back(std::move(key));
    }
    return KeyAccess::Ready;
}

KeyAccess KeyFileStore::SealingKey(SecretKey& key) {
    KeyFileState found = ReadKeyFile(path_, key);
    if (found == KeyFileState::Foreign) {
        // Whatever took the key's place is kept for the user to look at, and a
        // new key lets the secrets be set again.
        found = SetAsideFile(path_) ? KeyFileState::Missing : KeyFileState::Unreadable;
    }
    const bool ready = found == KeyFileState::Read ||
                       (found == KeyFileState::Missing && CreateKeyFile(path_, key));
    return ready ? KeyAccess::Ready : KeyAccess::Failed;
}
