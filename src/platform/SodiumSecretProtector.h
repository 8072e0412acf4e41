#pragma once

#include <memory>
#include <string>

#include "platform/KeyStore.h"
#include "shell/SecretProtector.h"

// Protects secrets with a random per-user key from a key store. The stored
// form is a marker followed by the base64 of nonce and sealed secret.
class SodiumSecretProtector : public SecretProtector {
public:
    explicit SodiumSecretProtector(std::unique_ptr<KeyStore> keys);
    // The key in the private key file alone (KeyFileStore).
    explicit SodiumSecretProtector(std::string keyPath);

    // $XDG_CONFIG_HOME/Brackwater/TWGen.key, or under ~/.config when that is unset.
    static std::string DefaultPath();

    SecretResult Protect(std::string_view secret) override;
    SecretResult Unprotect(std::string_view stored) override;
    bool IsProtected(std::string_view stored) const override;

private:
    std::unique_ptr<KeyStore> keys_;
};
