#pragma once

#include <optional>
#include <string>
#include <string_view>

#include "shell/SecretProtector.h"

// Protects a secret reversibly under a key name, without the real cipher: the
// stored form names the key and the secret's length and spells the secret in
// hexadecimal, so it never holds the secret in clear. Another key, a changed
// length or damaged digits open nothing; a broken protector protects nothing.
class FakeSecretProtector : public SecretProtector {
public:
    explicit FakeSecretProtector(std::string key = "key") : key_(std::move(key)) {}

    std::optional<std::string> Protect(std::string_view secret) override {
        ++protectCalls;
        if (broken) {
            return std::nullopt;
        }
        std::string stored = Prefix() + std::to_string(secret.size()) + ":";
        for (const unsigned char c : secret) {
            stored += kDigits[c >> 4];
            stored += kDigits[c & 0xF];
        }
        return stored;
    }

    std::optional<std::string> Unprotect(std::string_view stored) override {
        const std::string prefix = Prefix();
        if (!stored.starts_with(prefix)) {
            return std::nullopt;
        }
        stored.remove_prefix(prefix.size());
        const std::size_t colon = stored.find(':');
        if (colon == std::string_view::npos) {
            return std::nullopt;
        }
        const std::string length(stored.substr(0, colon));
        const std::string_view digits = stored.substr(colon + 1);
        if (length.empty() || length.find_first_not_of("0123456789") != std::string::npos ||
            digits.size() != 2 * std::stoul(length)) {
            return std::nullopt;
        }
        std::string secret;
        for (std::size_t i = 0; i < digits.size(); i += 2) {
            const auto high = kDigits.find(digits[i]);
            const auto low = kDigits.find(digits[i + 1]);
            if (high == std::string_view::npos || low == std::string_view::npos) {
                return std::nullopt;
            }
            secret += static_cast<char>(high << 4 | low);
        }
        return secret;
    }

    bool IsProtected(std::string_view stored) const override { return stored.starts_with(kMarker); }

    bool broken = false;   // Protect fails, as with an unusable key
    int protectCalls = 0;  // how often a secret was to be protected

private:
    static constexpr std::string_view kMarker = "fake-protected:";
    static constexpr std::string_view kDigits = "0123456789abcdef";

    std::string Prefix() const { return std::string(kMarker) + key_ + ":"; }

    std::string key_;
};
