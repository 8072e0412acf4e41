// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <chrono>
#include <string>

#include "platform/KeyFileStore.h"
#include "platform/SecretServiceKeyItem.h"

// The key in the Secret Service when one runs on the session bus, and in the
// key file (KeyFileStore) only when none does. A Secret Service that is
// locked, refuses or does not answer in time leaves the key Unavailable: the
// key file is never used in its place. A key still in the key file opens values while the
// Secret Service runs, and is moved into it (the file removed) when a secret
// is next sealed; opening a value never moves it.
class DesktopKeyStore : public KeyStore {
public:
    static constexpr std::chrono::milliseconds kDefaultTimeout{5000};

    // keyPath: the key file; timeout: how long one use of the Secret Service may take.
    explicit DesktopKeyStore(std::string keyPath,
                             std::chrono::milliseconds timeout = kDefaultTimeout);

    KeyAccess OpeningKeys(std::vector<SecretKey>& keys) override;
    KeyAccess SealingKey(SecretKey& key) override;

private:
    std::string keyPath_;
    std::chrono::milliseconds timeout_;
    KeyFileStore file_;
    SecretServiceKeyItem service_;
};
