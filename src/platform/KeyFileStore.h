// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <string>

#include "platform/KeyStore.h"

// The key in the private key file alone. The file is created the first time a
// secret is sealed; a file there that is no such key (damaged, replaced)
// opens nothing and is set aside when a secret is next sealed, so the
// secrets can be set again.
class KeyFileStore : public KeyStore {
public:
    explicit KeyFileStore(std::string path);

    KeyAccess OpeningKeys(std::vector<SecretKey>& keys) override;
    KeyAccess SealingKey(SecretKey& key) override;

private:
    std::string path_;
};
