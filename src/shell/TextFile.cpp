#include "shell/TextFile.h"

#include <cerrno>
#include <cstdio>
#include <cstring>
#include <filesystem>
#include <memory>
#include <random>
#include <system_error>

#include "shell/FollowLinks.h"

std::string ReadTextFile(std::string_view path) {
    const std::filesystem::path name(path);
    std::error_code error;
    if (!std::filesystem::is_regular_file(name, error)) {
        return {};
    }
    std::unique_ptr<std::FILE, int (*)(std::FILE*)> file(std::fopen(name.c_str(), "rb"),
                                                         &std::fclose);
    std::string text;
    if (!file) {
        return text;
    }
    // Read in chunks of its own, the file needs no buffer; one larger than
    // the limit is refused one chunk past it.
    std::setvbuf(file.get(), nullptr, _IONBF, 0);
    char chunk[65536];
    for (;;) {
        const std::size_t count = std::fread(chunk, 1, sizeof chunk, file.get());
        text.append(chunk, count);
        if (text.size() > kMaxTextFileBytes) {
            return {};
        }
        if (count < sizeof chunk) {
            return text;
        }
    }
}

DiskFile ReadDiskFile(std::string_view path) {
    namespace fs = std::filesystem;
    const std::string name(path);
    DiskFile file;
    std::error_code error;
    const fs::file_status status = fs::status(name, error);
    if (status.type() == fs::file_type::not_found) {
        return file;
    }
    file.state = DiskFile::State::Unreadable;
    if (error) {
        file.reason = "Cannot read " + name + ": " + error.message() + ".";
        return file;
    }
    if (!fs::is_regular_file(status)) {
        file.reason = "Cannot read " + name + ": it is not a file.";
        return file;
    }
    if (fs::file_size(name, error) > kMaxTextFileBytes && !error) {
        file.reason = "Cannot read " + name + ": it is larger than " +
                      std::to_string(kMaxTextFileBytes) + " bytes.";
        return file;
    }
    errno = 0;
    std::unique_ptr<std::FILE, int (*)(std::FILE*)> stream(std::fopen(name.c_str(), "rb"),
                                                           &std::fclose);
    if (!stream) {
        file.reason = "Cannot read " + name + ": " + std::strerror(errno ? errno : EIO) + ".";
        return file;
    }
    char chunk[65536];
    std::size_t count = 0;
    errno = 0;
    while ((count = std::fread(chunk, 1, sizeof chunk, stream.get())) > 0) {
        file.text.append(chunk, count);
    }
    if (std::ferror(stream.get())) {
        file.text.clear();
        file.reason = "Cannot read " + name + ": " + std::strerror(errno ? errno : EIO) + ".";
        return file;
    }
    file.state = DiskFile::State::Read;
    return file;
}

std::string ReplaceTextFile(std::string_view path, std::string_view text) {
    namespace fs = std::filesystem;
    const std::string named(path);
    const auto failure = [&named](int error) {
        return "Cannot write " + named + ": " + std::strerror(error) + ".";
    };
    std::error_code error;
    // The file a symbolic link leads to is replaced, and the link kept.
    const std::string target = FollowLinks(named, error);
    if (error) {
        return failure(error.value());
    }
    if (fs::is_directory(target, error)) {
        return failure(EISDIR);
    }
    std::random_device random;
    std::string temporary;
    std::unique_ptr<std::FILE, int (*)(std::FILE*)> file(nullptr, &std::fclose);
    for (int attempt = 0; attempt < 100 && !file; ++attempt) {
        temporary = target + ".tmp-" + std::to_string(random());
        errno = 0;
        file.reset(std::fopen(temporary.c_str(), "wbx"));
        if (!file && errno != EEXIST) {
            return failure(errno ? errno : EIO);
        }
    }
    if (!file) {
        return failure(EEXIST);
    }
    errno = 0;
    bool written = std::fwrite(text.data(), 1, text.size(), file.get()) == text.size() &&
                   std::fflush(file.get()) == 0;
    int reason = errno ? errno : EIO;
    errno = 0;
    written = std::fclose(file.release()) == 0 && written;
    if (written) {
        fs::rename(temporary, target, error);
        if (!error) {
            return {};
        }
        reason = error.value();
    } else if (errno) {
        reason = errno;
    }
    fs::remove(temporary, error);
    return failure(reason);
}
