// SPDX-License-Identifier: GPL-3.0-or-later
// libsodium's secret box: the module twgen-secret-box.so, which the program
// loads when it first seals or opens a secret.
#include <sodium.h>

#include <string>

#include "platform/SecretBoxLink.h"
#include "platform/SecretKey.h"

namespace {

// Seals a secret under a key into base64 text, and gets it back in two steps: Decode turns the
// text into bytes, and Open checks and decrypts those bytes. The bytes are the nonce, then the tag
// with the encrypted secret. An 8-byte secret makes 24 + 16 + 8 = 48 bytes, or 64 characters. The
// link function starts libsodium before it hands out an object.
constexpr int kBase64 = sodium_base64_VARIANT_ORIGINAL;

// libsodium gets only a pointer to the key, so a size mismatch has to stop the build.
static_assert(SecretKey::kSize == crypto_secretbox_KEYBYTES);

class SodiumSecretBox final : public SecretBoxLink {
public:
    std::string Seal(std::string_view secret, const SecretKey& key) override;
    std::optional<std::string> Decode(std::string_view text) override;
    std::optional<std::string> Open(std::string_view sealed, const SecretKey& key) override;
};

std::string SodiumSecretBox::Seal(std::string_view secret, const SecretKey& key) {
    std::string sealed(crypto_secretbox_NONCEBYTES + crypto_secretbox_MACBYTES + secret.size(),
                       '\0');
    auto* bytes = reinterpret_cast<unsigned char*>(sealed.data());
    // Each seal needs a new nonce, since one must not repeat under the same key; sealing a secret
    // twice therefore gives different texts.
    randombytes_buf(bytes, crypto_secretbox_NONCEBYTES);
    crypto_secretbox_easy(bytes + crypto_secretbox_NONCEBYTES,
                          reinterpret_cast<const unsigned char*>(secret.data()), secret.size(),
                          bytes, key.data());
    std::string text(sodium_base64_encoded_len(sealed.size(), kBase64), '\0');
    sodium_bin2base64(text.data(), text.size(), bytes, sealed.size(), kBase64);
    // The encoded length counts a closing zero byte, which is cut off here: 65 becomes 64 for 48
    // sealed bytes.
    text.resize(std::char_traits<char>::length(text.c_str()));
    return text;
}

std::optional<std::string> SodiumSecretBox::Decode(std::string_view text) {
    // Base64 never decodes to more bytes than it has characters, so this buffer is large enough.
    std::string sealed(text.size(), '\0');
    std::size_t length = 0;
    // With no end pointer passed, trailing characters that are not base64 make the call fail.
    if (sodium_base642bin(reinterpret_cast<unsigned char*>(sealed.data()), sealed.size(),
                          text.data(), text.size(), nullptr, &length, nullptr, kBase64) != 0 ||
        length < crypto_secretbox_NONCEBYTES + crypto_secretbox_MACBYTES) {
        return std::nullopt;
    }
    sealed.resize(length);
    return sealed;
}

std::optional<std::string> SodiumSecretBox::Open(std::string_view sealed, const SecretKey& key) {
    // Keeps the subtraction below from wrapping around; exactly nonce plus tag is an empty secret.
    if (sealed.size() < crypto_secretbox_NONCEBYTES + crypto_secretbox_MACBYTES) {
        return std::nullopt;
    }
    const auto* bytes = reinterpret_cast<const unsigned char*>(sealed.data());
    std::string secret(sealed.size() - crypto_secretbox_NONCEBYTES - crypto_secretbox_MACBYTES,
                       '\0');
    // A wrong key or a changed byte fails the tag check, and no part of the secret is returned.
    if (crypto_secretbox_open_easy(
            reinterpret_cast<unsigned char*>(secret.data()), bytes + crypto_secretbox_NONCEBYTES,
            sealed.size() - crypto_secretbox_NONCEBYTES, bytes, key.data()) != 0) {
        return std::nullopt;
    }
    return secret;
}

}  // namespace

SecretBoxLink* twgen_secret_box_link() {
    // A result of 1 means libsodium was already started, so only a negative one is a failure.
    return sodium_init() < 0 ? nullptr : new SodiumSecretBox;
}
