#include "platform/SodiumSecretProtector.h"

#include <sodium.h>

#include <filesystem>
#include <vector>

#include "platform/JsonSettingsStore.h"
#include "platform/KeyFileStore.h"

namespace fs = std::filesystem;

namespace {

constexpr std::string_view kMarker = "twgen-secret:1:";
constexpr int kBase64 = sodium_base64_VARIANT_ORIGINAL;

}  // namespace

SodiumSecretProtector::SodiumSecretProtector(std::unique_ptr<KeyStore> keys)
    : keys_(std::move(keys)) {}

SodiumSecretProtector::SodiumSecretProtector(std::string keyPath)
    : keys_(std::make_unique<KeyFileStore>(std::move(keyPath))) {}

std::string SodiumSecretProtector::DefaultPath() {
    return fs::path(JsonSettingsStore::DefaultPath()).parent_path() / "TWGen.key";
}

SecretResult SodiumSecretProtector::Protect(std::string_view secret) {
    if (sodium_init() < 0) {
        return {};
    }
    SecretKey key;
    switch (keys_->SealingKey(key)) {
        case KeyAccess::Ready:
            break;
        case KeyAccess::Unavailable:
            return {SecretStatus::KeyUnavailable, {}};
        case KeyAccess::Failed:
            return {};
    }
    std::string sealed(crypto_secretbox_NONCEBYTES + crypto_secretbox_MACBYTES + secret.size(),
                       '\0');
    auto* bytes = reinterpret_cast<unsigned char*>(sealed.data());
    randombytes_buf(bytes, crypto_secretbox_NONCEBYTES);
    crypto_secretbox_easy(bytes + crypto_secretbox_NONCEBYTES,
                          reinterpret_cast<const unsigned char*>(secret.data()), secret.size(),
                          bytes, key.data());

    std::string text(sodium_base64_encoded_len(sealed.size(), kBase64), '\0');
    sodium_bin2base64(text.data(), text.size(), bytes, sealed.size(), kBase64);
    text.resize(std::char_traits<char>::length(text.c_str()));
    return SecretResult::Done(std::string(kMarker) + text);
}

SecretResult SodiumSecretProtector::Unprotect(std::string_view stored) {
    if (!IsProtected(stored) || sodium_init() < 0) {
        return {};
    }
    stored.remove_prefix(kMarker.size());
    std::string sealed(stored.size(), '\0');
    std::size_t length = 0;
    if (sodium_base642bin(reinterpret_cast<unsigned char*>(sealed.data()), sealed.size(),
                          stored.data(), stored.size(), nullptr, &length, nullptr, kBase64) != 0 ||
        length < crypto_secretbox_NONCEBYTES + crypto_secretbox_MACBYTES) {
        return {};
    }
    // Only a value in the right form asks for the key: damaged text is told
    // as such even while the key cannot be had.
    std::vector<SecretKey> keys;
    if (keys_->OpeningKeys(keys) == KeyAccess::Unavailable) {
        return {SecretStatus::KeyUnavailable, {}};
    }
    const auto* bytes = reinterpret_cast<const unsigned char*>(sealed.data());
    std::string secret(length - crypto_secretbox_NONCEBYTES - crypto_secretbox_MACBYTES, '\0');
    for (const SecretKey& key : keys) {
        if (crypto_secretbox_open_easy(reinterpret_cast<unsigned char*>(secret.data()),
                                       bytes + crypto_secretbox_NONCEBYTES,
                                       length - crypto_secretbox_NONCEBYTES, bytes,
                                       key.data()) == 0) {
            return SecretResult::Done(std::move(secret));
        }
    }
    return {};
}

bool SodiumSecretProtector::IsProtected(std::string_view stored) const {
    return stored.starts_with(kMarker);
}
