#include "platform/SodiumSecretProtector.h"

#include <fcntl.h>
#include <sodium.h>
#include <sys/stat.h>
#include <unistd.h>

#include <cerrno>
#include <filesystem>

#include "platform/JsonSettingsStore.h"

namespace fs = std::filesystem;

namespace {

constexpr std::string_view kMarker = "twgen-secret:1:";

bool WriteAll(int fd, const unsigned char* data, std::size_t size) {
    std::size_t done = 0;
    while (done < size) {
        const ssize_t count = ::write(fd, data + done, size - done);
        if (count < 0 && errno == EINTR) {
            continue;
        }
        if (count <= 0) {
            return false;
        }
        done += static_cast<std::size_t>(count);
    }
    return true;
}

}  // namespace

SodiumSecretProtector::SodiumSecretProtector(std::string keyPath) : keyPath_(std::move(keyPath)) {}

std::string SodiumSecretProtector::DefaultPath() {
    return fs::path(JsonSettingsStore::DefaultPath()).parent_path() / "TWGen.key";
}

std::optional<std::string> SodiumSecretProtector::LoadKey(bool create) {
    if (sodium_init() < 0) {
        return std::nullopt;
    }
    std::string key(crypto_secretbox_KEYBYTES, '\0');
    int fd = ::open(keyPath_.c_str(), O_RDONLY | O_CLOEXEC | O_NOFOLLOW);
    if (fd < 0 && errno == ENOENT && create) {
        std::error_code error;
        const fs::path folder = fs::path(keyPath_).parent_path();
        if (!fs::is_directory(folder, error) && fs::create_directories(folder, error)) {
            ::chmod(folder.c_str(), 0700);
        }
        fd = ::open(keyPath_.c_str(), O_WRONLY | O_CREAT | O_EXCL | O_CLOEXEC | O_NOFOLLOW, 0600);
        if (fd >= 0) {
            randombytes_buf(key.data(), key.size());
            const bool ok =
                WriteAll(fd, reinterpret_cast<unsigned char*>(key.data()), key.size()) &&
                ::fsync(fd) == 0;
            ::close(fd);
            if (ok) {
                return key;
            }
            ::unlink(keyPath_.c_str());
            return std::nullopt;
        }
        // Another instance created it first: read theirs.
        fd = ::open(keyPath_.c_str(), O_RDONLY | O_CLOEXEC | O_NOFOLLOW);
    }
    if (fd < 0) {
        return std::nullopt;
    }
    std::size_t done = 0;
    while (done <= key.size()) {
        char extra;
        char* target = done < key.size() ? key.data() + done : &extra;
        const ssize_t count = ::read(fd, target, done < key.size() ? key.size() - done : 1);
        if (count < 0 && errno == EINTR) {
            continue;
        }
        if (count <= 0) {
            break;
        }
        done += static_cast<std::size_t>(count);
    }
    ::close(fd);
    if (done != key.size()) {
        sodium_memzero(key.data(), key.size());
        return std::nullopt;
    }
    return key;
}

std::optional<std::string> SodiumSecretProtector::Protect(std::string_view secret) {
    auto key = LoadKey(true);
    if (!key) {
        return std::nullopt;
    }
    std::string sealed(crypto_secretbox_NONCEBYTES + crypto_secretbox_MACBYTES + secret.size(),
                       '\0');
    auto* bytes = reinterpret_cast<unsigned char*>(sealed.data());
    randombytes_buf(bytes, crypto_secretbox_NONCEBYTES);
    crypto_secretbox_easy(bytes + crypto_secretbox_NONCEBYTES,
                          reinterpret_cast<const unsigned char*>(secret.data()), secret.size(),
                          bytes, reinterpret_cast<const unsigned char*>(key->data()));
    sodium_memzero(key->data(), key->size());

    const int variant = sodium_base64_VARIANT_ORIGINAL;
    std::string text(sodium_base64_encoded_len(sealed.size(), variant), '\0');
    sodium_bin2base64(text.data(), text.size(), bytes, sealed.size(), variant);
    text.resize(std::char_traits<char>::length(text.c_str()));
    return std::string(kMarker) + text;
}

std::optional<std::string> SodiumSecretProtector::Unprotect(std::string_view stored) {
    if (!IsProtected(stored)) {
        return std::nullopt;
    }
    stored.remove_prefix(kMarker.size());
    std::string sealed(stored.size(), '\0');
    std::size_t length = 0;
    if (sodium_init() < 0 ||
        sodium_base642bin(reinterpret_cast<unsigned char*>(sealed.data()), sealed.size(),
                          stored.data(), stored.size(), nullptr, &length, nullptr,
                          sodium_base64_VARIANT_ORIGINAL) != 0 ||
        length < crypto_secretbox_NONCEBYTES + crypto_secretbox_MACBYTES) {
        return std::nullopt;
    }
    auto key = LoadKey(false);
    if (!key) {
        return std::nullopt;
    }
    const auto* bytes = reinterpret_cast<const unsigned char*>(sealed.data());
    std::string secret(length - crypto_secretbox_NONCEBYTES - crypto_secretbox_MACBYTES, '\0');
    const int result = crypto_secretbox_open_easy(
        reinterpret_cast<unsigned char*>(secret.data()), bytes + crypto_secretbox_NONCEBYTES,
        length - crypto_secretbox_NONCEBYTES, bytes,
        reinterpret_cast<const unsigned char*>(key->data()));
    sodium_memzero(key->data(), key->size());
    if (result != 0) {
        return std::nullopt;
    }
    return secret;
}

bool SodiumSecretProtector::IsProtected(std::string_view stored) const {
    return stored.starts_with(kMarker);
}
