// SPDX-License-Identifier: GPL-3.0-or-later
#include "platform/PosixFileReplacer.h"

#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

#include <cerrno>
#include <filesystem>
#include <random>

namespace {

constexpr std::string_view kTemporaryMark = ".twgen-";
constexpr std::size_t kTemporaryLetters = 6;
constexpr std::string_view kLetters =
    "ABCDEFGHIJKLMNOPQRSTUVWXYZabcdefghijklmnopqrstuvwxyz0123456789";

std::error_code LastError() {
    return {errno ? errno : EIO, std::system_category()};
}

ReplacementFile::Done Failed() {
    return Fail(LastError());
}

// The path without the slashes that end it; the root stays "/".
std::string WithoutEndSlashes(std::string path) {
    while (path.size() > 1 && path.back() == '/') {
        path.pop_back();
    }
    return path;
}

// Puts the entry at path, as its folder lists it, on the disk.
ReplacementFile::Done SyncFolderOf(const std::string& path) {
    std::string folder = WithoutEndSlashes(std::filesystem::path(path).parent_path().string());
    if (folder.empty()) {
        folder = ".";
    }
    errno = 0;
    const int fd = ::open(folder.c_str(), O_RDONLY | O_DIRECTORY | O_CLOEXEC);
    if (fd < 0) {
        return Failed();
    }
    errno = 0;
    const ReplacementFile::Done synced = ::fsync(fd) == 0 ? ReplacementFile::Done() : Failed();
    ::close(fd);
    return synced;
}

// Whether a folder, or a link to one, is at path.
bool IsFolder(const std::string& path) {
    struct stat status {};
    return ::stat(path.c_str(), &status) == 0 && S_ISDIR(status.st_mode);
}

// Makes the folder at level, after the missing ones above it when told to;
// each new level is synced into its parent.
Result<void, std::error_code> MakeLevel(const std::string& level, FolderLevels levels) {
    errno = 0;
    if (::mkdir(level.c_str(), 0777) == 0) {
        // The level is made even where its parent cannot be synced.
        [[maybe_unused]] const auto synced = SyncFolderOf(level);
        return {};
    }
    const std::error_code error = LastError();
    if (error.value() == EEXIST && IsFolder(level)) {
        return {};  // made meanwhile by another
    }
    const std::string parent =
        WithoutEndSlashes(std::filesystem::path(level).parent_path().string());
    if (error.value() != ENOENT || levels != FolderLevels::Missing || parent.empty() ||
        parent == level) {
        return Fail(error);
    }
    if (const auto made = MakeLevel(parent, levels); !made) {
        return made;
    }
    return MakeLevel(level, FolderLevels::Last);
}

std::string RandomLetters() {
    std::random_device random;
    std::uniform_int_distribution<std::size_t> pick(0, kLetters.size() - 1);
    std::string letters;
    for (std::size_t i = 0; i < kTemporaryLetters; ++i) {
        letters += kLetters[pick(random)];
    }
    return letters;
}

class PosixReplacementFile : public ReplacementFile {
public:
    PosixReplacementFile(int fd, std::string temporary, std::string target)
        : fd_(fd), temporary_(std::move(temporary)), target_(std::move(target)) {}

    ~PosixReplacementFile() override {
        if (fd_ >= 0) {
            ::close(fd_);
        }
        if (!renamed_) {
            ::unlink(temporary_.c_str());
        }
    }

    PosixReplacementFile(const PosixReplacementFile&) = delete;
    PosixReplacementFile& operator=(const PosixReplacementFile&) = delete;

    Done Write(std::string_view bytes) override {
        while (!bytes.empty()) {
            errno = 0;
            const ssize_t count = ::write(fd_, bytes.data(), bytes.size());
            if (count < 0 && errno == EINTR) {
                continue;
            }
            if (count <= 0) {
                return Failed();
            }
            bytes.remove_prefix(static_cast<std::size_t>(count));
        }
        return {};
    }

    Done Sync() override {
        errno = 0;
        if (::fsync(fd_) != 0) {
            return Failed();  // closed when the file is dropped
        }
        errno = 0;
        const bool closed = ::close(fd_) == 0;
        fd_ = -1;
        return closed ? Done() : Failed();
    }

    Done Rename() override {
        errno = 0;
        if (::rename(temporary_.c_str(), target_.c_str()) != 0) {
            return Failed();
        }
        renamed_ = true;
        return {};
    }

    Done SyncFolder() override { return SyncFolderOf(target_); }

private:
    int fd_;
    std::string temporary_;
    std::string target_;
    bool renamed_ = false;
};

}  // namespace

Result<std::unique_ptr<ReplacementFile>, std::error_code> PosixFileReplacer::Begin(
    const FoundFile& target, FileAccess access) {
    const bool replacing = std::filesystem::is_regular_file(target.status);
    // Closed to others until it has the mode it keeps; a new file of no
    // secret is made with what new files get (the user's umask).
    const bool setMode = access == FileAccess::Private || replacing;
    const mode_t mode = access == FileAccess::Private
                            ? 0600
                            : static_cast<mode_t>(target.status.permissions()) & 07777;
    int fd = -1;
    std::string temporary;
    for (int attempt = 0; attempt < 100 && fd < 0; ++attempt) {
        temporary = target.path + std::string(kTemporaryMark) + RandomLetters();
        errno = 0;
        fd = ::open(temporary.c_str(), O_WRONLY | O_CREAT | O_EXCL | O_NOFOLLOW | O_CLOEXEC,
                    setMode ? 0600 : 0666);
        if (fd < 0 && errno != EEXIST) {
            return Fail(LastError());
        }
    }
    if (fd < 0) {
        return Fail(std::make_error_code(std::errc::file_exists));
    }
    auto file = std::make_unique<PosixReplacementFile>(fd, temporary, target.path);
    errno = 0;
    if (setMode && ::fchmod(fd, mode) != 0) {
        return Fail(LastError());
    }
    return std::unique_ptr<ReplacementFile>(std::move(file));
}

Result<void, std::error_code> PosixFileReplacer::MayReplace(const FoundFile& target) {
    if (!std::filesystem::is_regular_file(target.status)) {
        return {};
    }
    // Asked of the system in one call, with the rights an open would use.
    errno = 0;
    if (::faccessat(AT_FDCWD, target.path.c_str(), R_OK | W_OK, AT_EACCESS) != 0) {
        return Fail(LastError());
    }
    return {};
}

Result<void, std::error_code> PosixFileReplacer::MakeFolder(const std::string& folder,
                                                            FolderLevels levels) {
    const std::string path = WithoutEndSlashes(folder);
    // A folder there already is found with one look and left alone.
    if (IsFolder(path)) {
        return {};
    }
    return MakeLevel(path, levels);
}

bool IsReplacementTemporary(std::string_view name, std::string_view targetName) {
    if (name.size() != targetName.size() + kTemporaryMark.size() + kTemporaryLetters ||
        !name.starts_with(targetName) ||
        name.substr(targetName.size(), kTemporaryMark.size()) != kTemporaryMark) {
        return false;
    }
    return name.substr(targetName.size() + kTemporaryMark.size()).find_first_not_of(kLetters) ==
           std::string_view::npos;
}
