#pragma once

#include <optional>
#include <string>
#include <string_view>

// Protects a secret for storage so that only this user can read it back.
class SecretProtector {
public:
    virtual ~SecretProtector() = default;

    // The stored form of the secret, or nothing when it cannot be protected.
    virtual std::optional<std::string> Protect(std::string_view secret) = 0;

    // The secret from its stored form, or nothing when it cannot be opened.
    virtual std::optional<std::string> Unprotect(std::string_view stored) = 0;

    // Whether a stored value is in the protected form (rather than older plain text).
    virtual bool IsProtected(std::string_view stored) const = 0;
};
