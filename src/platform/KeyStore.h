// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <vector>

#include "platform/SecretKey.h"

// Whether a key store could give what was asked of it.
enum class KeyAccess {
    Ready,
    // The Secret Service is locked, refused or did not answer: ask again later.
    Unavailable,
    // No key could be read, made or kept.
    Failed,
};

// Where the per-user key is kept.
class KeyStore {
public:
    virtual ~KeyStore() = default;

    // The keys a stored value may be sealed with, the likeliest first (none
    // when no key is there); Unavailable when a key may be there but cannot
    // be had now. Never creates or moves a key.
    virtual KeyAccess OpeningKeys(std::vector<SecretKey>& keys) = 0;

    // The key to seal a new value with, made when there is none yet.
    virtual KeyAccess SealingKey(SecretKey& key) = 0;
};
