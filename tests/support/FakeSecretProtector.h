// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <string>
#include <string_view>

#include "shell/SecretProtector.h"

// Protects a secret reversibly under a key name, without the real cipher: the
// stored form names the key and the secret's length and spells the secret in
// hexadecimal, so it never holds the secret in clear. Another key, a changed
// length or damaged digits open nothing; a broken protector protects nothing;
// while the key is unavailable (a locked keyring) nothing is sealed and no
// value in the right form is opened.
class FakeSecretProtector : public SecretProtector {
public:
    explicit FakeSecretProtector(std::string key = "key") : key_(std::move(key)) {}

    SecretResult Protect(std::string_view secret) override {
        ++protectCalls;
        if (keyUnavailable) {
            return {SecretStatus::KeyUnavailable, {}};
        }
        if (broken) {
            return {};
        }
        std::string stored = Prefix() + std::to_string(secret.size()) + ":";
        for (const unsigned char c : secret) {
            stored += kDigits[c >> 4];
            stored += kDigits[c & 0xF];
        }
        return SecretResult::Done(std::move(stored));
    }

    SecretResult Unprotect(std::string_view stored) override {
        if (!IsProtected(stored)) {
            return {};
        }
        stored.remove_prefix(kMarker.size());
        const std::size_t keyEnd = stored.find(':');
        if (keyEnd == std::string_view::npos) {
            return {};
        }
        const std::string_view key = stored.substr(0, keyEnd);
        stored.remove_prefix(keyEnd + 1);
        const std::size_t colon = stored.find(':');
        if (colon == std::string_view::npos) {
            return {};
        }
        const std::string length(stored.substr(0, colon));
        const std::string_view digits = stored.substr(colon + 1);
        if (length.empty() || length.find_first_not_of("0123456789") != std::string::npos ||
            digits.size() != 2 * std::stoul(length) ||
            digits.find_first_not_of(kDigits) != std::string_view::npos) {
            return {};
        }
        // As with the real cipher, only a value in the right form asks for the key.
        if (keyUnavailable) {
            return {SecretStatus::KeyUnavailable, {}};
        }
        if (key != key_) {
            return {};
        }
        std::string secret;
        for (std::size_t i = 0; i < digits.size(); i += 2) {
            secret += static_cast<char>(kDigits.find(digits[i]) << 4 | kDigits.find(digits[i + 1]));
        }
        return SecretResult::Done(std::move(secret));
    }

    bool IsProtected(std::string_view stored) const override { return stored.starts_with(kMarker); }

    bool broken = false;          // Protect fails, as with an unusable key
    bool keyUnavailable = false;  // the key cannot be had now, as with a locked keyring
    int protectCalls = 0;         // how often a secret was to be protected

private:
    static constexpr std::string_view kMarker = "fake-protected:";
    static constexpr std::string_view kDigits = "0123456789abcdef";

    std::string Prefix() const { return std::string(kMarker) + key_ + ":"; }

    std::string key_;
};
