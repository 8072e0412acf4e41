// SPDX-License-Identifier: GPL-3.0-or-later
#include "platform/KeyFile.h"

#include <fcntl.h>
#include <string.h>
#include <sys/stat.h>
#include <unistd.h>

#include <algorithm>
#include <cerrno>
#include <filesystem>
#include <string_view>

#include "platform/PrivateFolder.h"
#include "platform/RegularFile.h"

namespace {

// Reads and creates the file that holds the secret key behind a five-byte header. ReadKeyFile
// accepts only the exact length and header, and fills the caller's key only then. CreateKeyFile
// writes a fresh key to a temporary file in the same folder, syncs it and links it to the final
// name. If that name is already taken, it reads the key there instead, so both instances end up
// with one key.
constexpr std::string_view kKeyHeader("TWGK\x01", 5);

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
        // A count of zero is a failure too, so the loop cannot spin without progress.
        if (count <= 0) {
            return false;
        }
        done += static_cast<std::size_t>(count);
    }
    return true;
}

}  // namespace

KeyFileState ReadKeyFile(const std::string& path, SecretKey& key) {
    RegularFile file = ReadRegularFile(path, kKeyHeader.size() + key.size(), false);
    switch (file.result) {
        case RegularFile::Result::Missing:
            return KeyFileState::Missing;
        case RegularFile::Result::Unreadable:
            return KeyFileState::Unreadable;
        case RegularFile::Result::TooLarge:
            return KeyFileState::Foreign;
        case RegularFile::Result::Read:
            break;
    }
    // A reference, so that the wipe below clears the buffer that was read and not a copy.
    std::string& text = file.text;
    const bool isKey =
        text.size() == kKeyHeader.size() + key.size() && text.starts_with(kKeyHeader);
    if (isKey) {
        std::copy(text.begin() + kKeyHeader.size(), text.end(), key.data());
    }
    ::explicit_bzero(text.data(), text.size());
    return isKey ? KeyFileState::Read : KeyFileState::Foreign;
}

bool CreateKeyFile(const std::string& path, SecretKey& key) {
    EnsurePrivateFolder(std::filesystem::path(path).parent_path());
    std::string temporary = path + ".XXXXXX";
    {
        const Descriptor fd(::mkstemp(temporary.data()));
        if (fd.get() < 0) {
            return false;
        }
        // From here the caller's key is overwritten even if a later step fails, so only the return
        // value tells whether it was kept.
        key = SecretKey::Random();
        if (::fchmod(fd.get(), 0600) != 0 ||
            !WriteAll(fd.get(), reinterpret_cast<const unsigned char*>(kKeyHeader.data()),
                      kKeyHeader.size()) ||
            !WriteAll(fd.get(), key.data(), key.size()) || ::fsync(fd.get()) != 0) {
            ::unlink(temporary.c_str());
            return false;
        }
    }
    // Unlike rename, link fails with EEXIST instead of replacing a key already there. The errno is
    // checked before the unlink, which could change it.
    const bool linked = ::link(temporary.c_str(), path.c_str()) == 0;
    const bool taken = !linked && errno == EEXIST;
    ::unlink(temporary.c_str());
    if (taken) {
        return ReadKeyFile(path, key) == KeyFileState::Read;
    }
    return linked;
}
