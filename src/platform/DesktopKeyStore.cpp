// SPDX-License-Identifier: GPL-3.0-or-later
#include "platform/DesktopKeyStore.h"

#include <fcntl.h>
#include <unistd.h>

#include <filesystem>

#include "platform/AdvisoryLock.h"
#include "platform/KeyFile.h"
#include "platform/PrivateFolder.h"

namespace {

using Presence = SecretServiceKeyItem::Presence;
using Lookup = SecretServiceKeyItem::Lookup;

}  // namespace

// keyPath_ is copied before file_ takes the string by move; members are set in declaration order,
// so file_ must stay declared after keyPath_.
DesktopKeyStore::DesktopKeyStore(std::string keyPath, std::chrono::milliseconds timeout)
    : keyPath_(keyPath), timeout_(timeout), file_(std::move(keyPath)) {}

KeyAccess DesktopKeyStore::OpeningKeys(std::vector<SecretKey>& keys) {
    const auto deadline = std::chrono::steady_clock::now() + timeout_;
    switch (service_.Probe(deadline)) {
        case Presence::Absent:
            return file_.OpeningKeys(keys);
        case Presence::Unanswered:
            return KeyAccess::Unavailable;
        case Presence::Running:
            break;
    }
    SecretKey kept;
    const Lookup found = service_.Read(kept, deadline);
    if (found == Lookup::Refused) {
        return KeyAccess::Unavailable;
    }
    if (found == Lookup::Found) {
        keys.push_back(std::move(kept));
    }
    // A key not moved yet, or made while no Secret Service ran.
    SecretKey inFile;
    if (ReadKeyFile(keyPath_, inFile) == KeyFileState::Read &&
        (keys.empty() || !(keys.front() == inFile))) {
        keys.push_back(std::move(inFile));
    }
    return KeyAccess::Ready;
}

KeyAccess DesktopKeyStore::SealingKey(SecretKey& key) {
    const auto deadline = std::chrono::steady_clock::now() + timeout_;
    switch (service_.Probe(deadline)) {
        case Presence::Absent:
            return file_.SealingKey(key);
        case Presence::Unanswered:
            return KeyAccess::Unavailable;
        case Presence::Running:
            break;
    }
    const std::filesystem::path folder = std::filesystem::path(keyPath_).parent_path();
    if (!EnsurePrivateFolder(folder)) {
        return KeyAccess::Failed;
    }
    // Instances sealing their first secret together settle on one key.
    const AdvisoryLock lock(::open(folder.c_str(), O_RDONLY | O_DIRECTORY | O_CLOEXEC));
    const Lookup found = service_.Read(key, deadline);
    if (found == Lookup::Refused) {
        return KeyAccess::Unavailable;
    }
    SecretKey inFile;
    const bool fileHoldsKey = ReadKeyFile(keyPath_, inFile) == KeyFileState::Read;
    if (found == Lookup::Found) {
        // What is left of a move that stopped before the file was removed.
        if (fileHoldsKey && inFile == key) {
            ::unlink(keyPath_.c_str());
        }
        return KeyAccess::Ready;
    }
    key = fileHoldsKey ? std::move(inFile) : SecretKey::Random();
    // A keyring that does not keep the key (locked, refused, no default
    // collection) cannot give one now.
    SecretKey stored;
    if (!service_.Write(key, deadline) || service_.Read(stored, deadline) != Lookup::Found ||
        !(stored == key)) {
        return KeyAccess::Unavailable;
    }
    if (fileHoldsKey) {
        ::unlink(keyPath_.c_str());
    }
    return KeyAccess::Ready;
}
