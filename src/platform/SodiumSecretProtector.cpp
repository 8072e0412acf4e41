// SPDX-License-Identifier: GPL-3.0-or-later
#include "platform/SodiumSecretProtector.h"

#include <dlfcn.h>

#include <filesystem>
#include <vector>

#include "platform/JsonSettingsStore.h"
#include "platform/KeyFileStore.h"
#include "platform/ProgramModule.h"
#include "platform/SecretBoxLink.h"

namespace fs = std::filesystem;

namespace {

// Turns secrets into marked text and back, with keys from a key store and the cipher in a module
// loaded on demand. Protect seals with one key; Unprotect checks the marker, decodes, then tries
// every key the store offers. KeyUnavailable is reported apart from other failures, which give the
// default result, so a caller can tell a key out of reach from a value that does not open.
constexpr std::string_view kMarker = "twgen-secret:1:";

}  // namespace

SodiumSecretProtector::SodiumSecretProtector(std::unique_ptr<KeyStore> keys)
    : keys_(std::move(keys)) {}

SodiumSecretProtector::SodiumSecretProtector(std::string keyPath)
    : keys_(std::make_unique<KeyFileStore>(std::move(keyPath))) {}

// Defined here because destroying box_ needs the full SecretBoxLink type, which the header only
// declares.
SodiumSecretProtector::~SodiumSecretProtector() = default;

std::string SodiumSecretProtector::DefaultPath() {
    return fs::path(JsonSettingsStore::DefaultPath()).parent_path() / "TWGen.key";
}

SecretResult SodiumSecretProtector::Protect(std::string_view secret) {
    SecretBoxLink* box = Box();
    if (!box) {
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
    return SecretResult::Done(std::string(kMarker) + box->Seal(secret, key));
}

SecretResult SodiumSecretProtector::Unprotect(std::string_view stored) {
    // Text without the marker does not load the module. A non-null box therefore also means the
    // marker is there to be cut off below.
    SecretBoxLink* box = IsProtected(stored) ? Box() : nullptr;
    if (!box) {
        return {};
    }
    stored.remove_prefix(kMarker.size());
    const std::optional<std::string> sealed = box->Decode(stored);
    if (!sealed) {
        return {};
    }
    // Only a value in the right form asks for the key: damaged text is told
    // as such even while the key cannot be had.
    std::vector<SecretKey> keys;
    // Any other outcome goes on with the keys that were delivered; an empty list ends in the
    // default result.
    if (keys_->OpeningKeys(keys) == KeyAccess::Unavailable) {
        return {SecretStatus::KeyUnavailable, {}};
    }
    for (const SecretKey& key : keys) {
        // Open tells a wrong key by returning nothing, so the first key that yields a secret is
        // the right one.
        if (std::optional<std::string> secret = box->Open(*sealed, key)) {
            return SecretResult::Done(std::move(*secret));
        }
    }
    return {};
}

bool SodiumSecretProtector::IsProtected(std::string_view stored) const {
    return stored.starts_with(kMarker);
}

SecretBoxLink* SodiumSecretProtector::Box() {
    if (!loaded_) {
        // Marks the attempt, not its success: after a failure box_ stays null and later calls
        // return at once.
        loaded_ = true;
        std::string error;
        if (void* module = LoadProgramModule(TWGEN_SECRET_BOX_MODULE, error)) {
            using Entry = decltype(&twgen_secret_box_link);
            if (const auto entry =
                    reinterpret_cast<Entry>(::dlsym(module, "twgen_secret_box_link"))) {
                box_.reset(entry());
            }
        }
    }
    return box_.get();
}
