// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <array>
#include <cstddef>

// The per-user key that seals the saved secrets, wiped from memory when it goes.
class SecretKey {
public:
    static constexpr std::size_t kSize = 32;

    SecretKey() = default;
    ~SecretKey();
    SecretKey(const SecretKey&) = delete;
    SecretKey& operator=(const SecretKey&) = delete;
    // Takes the other's bytes and wipes them there.
    SecretKey(SecretKey&& other) noexcept;
    SecretKey& operator=(SecretKey&& other) noexcept;

    // A new key from the system's random source.
    static SecretKey Random();

    unsigned char* data() { return bytes_.data(); }
    const unsigned char* data() const { return bytes_.data(); }
    std::size_t size() const { return bytes_.size(); }

    // Compared in constant time.
    bool operator==(const SecretKey& other) const;

private:
    std::array<unsigned char, kSize> bytes_{};
};
