#include "platform/SodiumSecretProtector.h"

#include <fcntl.h>
#include <sodium.h>
#include <sys/stat.h>
#include <unistd.h>

#include <algorithm>
#include <cerrno>
#include <filesystem>

#include "platform/JsonSettingsStore.h"
#include "platform/PrivateFolder.h"
#include "platform/RegularFile.h"
#include "platform/SetAsideFile.h"

namespace fs = std::filesystem;

namespace {

constexpr std::string_view kMarker = "twgen-secret:1:";
constexpr int kBase64 = sodium_base64_VARIANT_ORIGINAL;

// A key held in memory, wiped when it goes.
class Key {
public:
    Key() : bytes_(crypto_secretbox_KEYBYTES, '\0') {}
    ~Key() { sodium_memzero(bytes_.data(), bytes_.size()); }
    Key(const Key&) = delete;
    Key& operator=(const Key&) = delete;

    unsigned char* data() { return reinterpret_cast<unsigned char*>(bytes_.data()); }
    std::size_t size() const { return bytes_.size(); }

private:
    std::string bytes_;
};

// A file descriptor closed when it goes.
class Descriptor {
public:
    explicit Descriptor(int fd) : fd_(fd) {}
    ~Descriptor() {
        if (fd_ >= 0) {
            ::close(fd_);
        }
    }
    Descriptor(const Descriptor&) = delete;
    Descriptor& operator=(const Descriptor&) = delete;

    int get() const { return fd_; }

private:
    int fd_;
};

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

// The key file: a magic, a format version, then the key.
constexpr std::string_view kKeyHeader("TWGK\x01", 5);

enum class KeyFile {
    Read,
    Missing,
    Foreign,     // readable, but not a key of this program: another file, a damaged key
    Unreadable,  // not a regular file, or reading it failed
};

KeyFile ReadKey(const std::string& path, Key& key) {
    RegularFile file = ReadRegularFile(path, kKeyHeader.size() + key.size(), false);
    switch (file.result) {
        case RegularFile::Result::Missing:
            return KeyFile::Missing;
        case RegularFile::Result::Unreadable:
            return KeyFile::Unreadable;
        case RegularFile::Result::TooLarge:
            return KeyFile::Foreign;
        case RegularFile::Result::Read:
            break;
    }
    std::string& text = file.text;
    const bool isKey =
        text.size() == kKeyHeader.size() + key.size() && text.starts_with(kKeyHeader);
    if (isKey) {
        std::copy(text.begin() + kKeyHeader.size(), text.end(), key.data());
    }
    sodium_memzero(text.data(), text.size());
    return isKey ? KeyFile::Read : KeyFile::Foreign;
}

// Makes a new random key file. It is written in full under a temporary name
// and then linked into place, so a second instance never reads half a key;
// when one got there first, its key is used.
bool CreateKey(const std::string& path, Key& key) {
    EnsurePrivateFolder(fs::path(path).parent_path());
    std::string temporary = path + ".XXXXXX";
    {
        const Descriptor fd(::mkstemp(temporary.data()));
        if (fd.get() < 0) {
            return false;
        }
        randombytes_buf(key.data(), key.size());
        if (::fchmod(fd.get(), 0600) != 0 ||
            !WriteAll(fd.get(), reinterpret_cast<const unsigned char*>(kKeyHeader.data()),
                      kKeyHeader.size()) ||
            !WriteAll(fd.get(), key.data(), key.size()) || ::fsync(fd.get()) != 0) {
            ::unlink(temporary.c_str());
            return false;
        }
    }
    const bool linked = ::link(temporary.c_str(), path.c_str()) == 0;
    const bool taken = !linked && errno == EEXIST;
    ::unlink(temporary.c_str());
    if (taken) {
        return ReadKey(path, key) == KeyFile::Read;
    }
    return linked;
}

}  // namespace

SodiumSecretProtector::SodiumSecretProtector(std::string keyPath) : keyPath_(std::move(keyPath)) {}

std::string SodiumSecretProtector::DefaultPath() {
    return fs::path(JsonSettingsStore::DefaultPath()).parent_path() / "TWGen.key";
}

std::optional<std::string> SodiumSecretProtector::Protect(std::string_view secret) {
    if (sodium_init() < 0) {
        return std::nullopt;
    }
    Key key;
    KeyFile found = ReadKey(keyPath_, key);
    if (found == KeyFile::Foreign) {
        // Whatever took the key's place is kept for the user to look at, and a
        // new key lets the secrets be set again.
        found = SetAsideFile(keyPath_) ? KeyFile::Missing : KeyFile::Unreadable;
    }
    if (found == KeyFile::Unreadable || (found == KeyFile::Missing && !CreateKey(keyPath_, key))) {
        return std::nullopt;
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
    return std::string(kMarker) + text;
}

std::optional<std::string> SodiumSecretProtector::Unprotect(std::string_view stored) {
    if (!IsProtected(stored) || sodium_init() < 0) {
        return std::nullopt;
    }
    stored.remove_prefix(kMarker.size());
    std::string sealed(stored.size(), '\0');
    std::size_t length = 0;
    if (sodium_base642bin(reinterpret_cast<unsigned char*>(sealed.data()), sealed.size(),
                          stored.data(), stored.size(), nullptr, &length, nullptr, kBase64) != 0 ||
        length < crypto_secretbox_NONCEBYTES + crypto_secretbox_MACBYTES) {
        return std::nullopt;
    }
    Key key;
    if (ReadKey(keyPath_, key) != KeyFile::Read) {
        return std::nullopt;
    }
    const auto* bytes = reinterpret_cast<const unsigned char*>(sealed.data());
    std::string secret(length - crypto_secretbox_NONCEBYTES - crypto_secretbox_MACBYTES, '\0');
    if (crypto_secretbox_open_easy(reinterpret_cast<unsigned char*>(secret.data()),
                                   bytes + crypto_secretbox_NONCEBYTES,
                                   length - crypto_secretbox_NONCEBYTES, bytes, key.data()) != 0) {
        return std::nullopt;
    }
    return secret;
}

bool SodiumSecretProtector::IsProtected(std::string_view stored) const {
    return stored.starts_with(kMarker);
}
