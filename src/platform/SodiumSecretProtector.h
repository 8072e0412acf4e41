#pragma once

#include <optional>
#include <string>

#include "shell/SecretProtector.h"

// Protects secrets with a random per-user key kept in a private file (0600):
// a magic and a format version, then the key. It is created the first time a
// secret is protected; a file there that is no such key (damaged, replaced)
// opens nothing and is set aside when a secret is next protected, so the
// secrets can be set again. The stored form is a marker followed by the
// base64 of nonce and sealed secret.
class SodiumSecretProtector : public SecretProtector {
public:
    explicit SodiumSecretProtector(std::string keyPath);

    // $XDG_CONFIG_HOME/Brackwater/TWGen.key, or under ~/.config when that is unset.
    static std::string DefaultPath();

    std::optional<std::string> Protect(std::string_view secret) override;
    std::optional<std::string> Unprotect(std::string_view stored) override;
    bool IsProtected(std::string_view stored) const override;

private:
    std::string keyPath_;
};
