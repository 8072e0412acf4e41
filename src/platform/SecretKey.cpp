/*
 * Holds a key that has one owner at a time and is wiped with sodium_memzero, which the optimiser
 * does not drop.
 */
#include "platform/SecretKey.h"

#include <sodium.h>

// Key bytes go to crypto_secretbox without a length, so the sizes must agree.
static_assert(SecretKey::kSize == crypto_secretbox_KEYBYTES);

SecretKey::~SecretKey() {
    sodium_memzero(bytes_.data(), bytes_.size());
}

SecretKey::SecretKey(SecretKey&& other) noexcept : bytes_(other.bytes_) {
    sodium_memzero(other.bytes_.data(), other.bytes_.size());
}

SecretKey& SecretKey::operator=(SecretKey&& other) noexcept {
    // Without this test a self-move would wipe the key.
    if (this != &other) {
        bytes_ = other.bytes_;
        sodium_memzero(other.bytes_.data(), other.bytes_.size());
    }
    return *this;
}

SecretKey SecretKey::Random() {
    SecretKey key;
    randombytes_buf(key.bytes_.data(), key.bytes_.size());
    return key;
}

bool SecretKey::operator==(const SecretKey& other) const {
    return sodium_memcmp(bytes_.data(), other.bytes_.data(), bytes_.size()) == 0;
}
