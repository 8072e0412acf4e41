// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <string>
#include <string_view>

// Whether a secret could be sealed or opened, and why not.
enum class SecretStatus {
    Done,
    // The key cannot be had now: the desktop keyring is locked, refused the
    // request or did not answer in time. What is stored stays good and opens
    // once the key can be had again.
    KeyUnavailable,
    // Sealing: no key could be had or made. Opening: the value cannot be
    // opened with this user's key (damaged, or sealed under another key).
    Failed,
};

// What sealing or opening a secret gave.
struct SecretResult {
    SecretStatus status = SecretStatus::Failed;
    std::string text;  // when Done: the stored form (Protect) or the secret (Unprotect)

    static SecretResult Done(std::string text) { return {SecretStatus::Done, std::move(text)}; }
    bool operator==(const SecretResult&) const = default;
};

// Protects a secret for storage so that only this user can read it back.
class SecretProtector {
public:
    virtual ~SecretProtector() = default;

    // The stored form of the secret.
    virtual SecretResult Protect(std::string_view secret) = 0;

    // The secret from its stored form.
    virtual SecretResult Unprotect(std::string_view stored) = 0;

    // Whether a stored value is in the protected form (rather than older plain text).
    virtual bool IsProtected(std::string_view stored) const = 0;
};
