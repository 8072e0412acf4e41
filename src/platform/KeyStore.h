#pragma once

#include <vector>

#include "platform/SecretKey.h"

// Where the per-user key is kept.
class KeyStore {
public:
    virtual ~KeyStore() = default;

    // The keys a stored value may be sealed with, the likeliest first; none
    // when no key is there or it cannot be had. Never creates or moves a key.
    virtual std::vector<SecretKey> OpeningKeys() = 0;

    // The key to seal a new value with, made when there is none yet. False
    // when no key can be had.
    virtual bool SealingKey(SecretKey& key) = 0;
};
