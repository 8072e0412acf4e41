// SPDX-License-Identifier: GPL-3.0-or-later
#include "platform/SecretKey.h"

#include <string.h>
#include <sys/random.h>

#include <cerrno>
#include <cstdlib>

// Holds key bytes so that no copy outlives its owner: the destructor and both moves wipe what they
// leave behind. The wipe uses explicit_bzero because a compiler may drop a plain memset on memory
// that is not read again.
SecretKey::~SecretKey() {
    ::explicit_bzero(bytes_.data(), bytes_.size());
}

SecretKey::SecretKey(SecretKey&& other) noexcept : bytes_(other.bytes_) {
    ::explicit_bzero(other.bytes_.data(), other.bytes_.size());
}

SecretKey& SecretKey::operator=(SecretKey&& other) noexcept {
    // Without this test a self-move would wipe the only copy of the key.
    if (this != &other) {
        bytes_ = other.bytes_;
        ::explicit_bzero(other.bytes_.data(), other.bytes_.size());
    }
    return *this;
}

SecretKey SecretKey::Random() {
    SecretKey key;
    std::size_t filled = 0;
    while (filled < key.size()) {
        // getrandom may give fewer bytes than asked: after 20 of 32, the next call asks for 12 at
        // offset 20.
        const ssize_t count = ::getrandom(key.data() + filled, key.size() - filled, 0);
        if (count > 0) {
            filled += static_cast<std::size_t>(count);
        } else if (count < 0 && errno != EINTR) {
            // No key can be made without the system's random source.
            std::abort();
        }
    }
    return key;
}

bool SecretKey::operator==(const SecretKey& other) const {
    // Every byte is compared, so that the time taken tells nothing.
    volatile unsigned char difference = 0;
    for (std::size_t i = 0; i < bytes_.size(); ++i) {
        difference = static_cast<unsigned char>(difference | (bytes_[i] ^ other.bytes_[i]));
    }
    return difference == 0;
}
