// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <optional>
#include <string>
#include <string_view>

class SecretKey;

// Sealing secrets under the per-user key, as the module that reaches libsodium
// (twgen-secret-box.so) does it with libsodium's secret box. The module is
// loaded only when a secret is first sealed or opened, so that a run that
// seals or opens none never loads libsodium.
class SecretBoxLink {
public:
    virtual ~SecretBoxLink() = default;

    // The secret sealed with the key under a fresh random nonce: the nonce and
    // the sealed bytes, as base64 text.
    virtual std::string Seal(std::string_view secret, const SecretKey& key) = 0;

    // The nonce and sealed bytes in base64 text; nothing when the text is not
    // base64 or too short to hold a nonce and a seal.
    virtual std::optional<std::string> Decode(std::string_view text) = 0;

    // The secret the key opens from Decode's bytes; nothing when it does not
    // open them.
    virtual std::optional<std::string> Open(std::string_view sealed, const SecretKey& key) = 0;
};

// The module's entry point: a new link, which the caller owns; null when
// libsodium cannot start.
extern "C" SecretBoxLink* twgen_secret_box_link();
