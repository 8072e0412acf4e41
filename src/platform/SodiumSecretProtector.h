// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <memory>
#include <string>

#include "platform/KeyStore.h"
#include "shell/SecretProtector.h"

class SecretBoxLink;

// Protects secrets with a random per-user key from a key store, through
// libsodium's secret box in the module loaded when a secret is first sealed or
// opened (see SecretBoxLink); without the module nothing is sealed or opened.
// The stored form is a marker followed by the base64 of nonce and sealed
// secret.
class SodiumSecretProtector : public SecretProtector {
public:
    explicit SodiumSecretProtector(std::unique_ptr<KeyStore> keys);
    // The key in the private key file alone (KeyFileStore).
    explicit SodiumSecretProtector(std::string keyPath);
    ~SodiumSecretProtector() override;
    SodiumSecretProtector(const SodiumSecretProtector&) = delete;
    SodiumSecretProtector& operator=(const SodiumSecretProtector&) = delete;

    // $XDG_CONFIG_HOME/Brackwater/TWGen.key, or under ~/.config when that is unset.
    static std::string DefaultPath();

    SecretResult Protect(std::string_view secret) override;
    SecretResult Unprotect(std::string_view stored) override;
    bool IsProtected(std::string_view stored) const override;

private:
    // The module's link, loaded at the first call; null when it cannot be.
    SecretBoxLink* Box();

    std::unique_ptr<KeyStore> keys_;
    std::unique_ptr<SecretBoxLink> box_;
    bool loaded_ = false;
};
