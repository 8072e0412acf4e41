// SPDX-License-Identifier: GPL-3.0-or-later
#include "shell/TextFile.h"

#include <cerrno>
#include <cstdio>
#include <cstring>
#include <filesystem>
#include <memory>
#include <system_error>

#include "shell/ReplaceFile.h"

// Reads whole files as raw bytes and replaces them, with two ways of treating trouble. This reader
// folds a missing, unsuitable or too large file into an empty text, while ReadDiskFile keeps a
// missing file apart from an unreadable one and gives a reason. ReplaceTextFile hands the writing
// to ReplaceFile and turns its error code into a message naming the file.
std::string ReadTextFile(std::string_view path) {
    const std::filesystem::path name(path);
    std::error_code error;
    // The type is checked before opening because opening a FIFO for reading can block until a
    // writer appears. With the error_code form a missing file gives false instead of an exception.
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
        // The limit is 4194304 bytes, or 64 chunks of 65536. A file of exactly that size passes,
        // and its 65th read returns 0 and ends the loop; one more byte makes the text too large.
        if (text.size() > kMaxTextFileBytes) {
            return {};
        }
        if (count < sizeof chunk) {
            return text;
        }
    }
}

Result<std::optional<std::string>> ReadDiskFile(std::string_view path) {
    namespace fs = std::filesystem;
    const std::string name(path);
    std::error_code error;
    const fs::file_status status = fs::status(name, error);
    // Tested before the error code, which may also be set for a missing file. A symbolic link
    // leading nowhere counts as missing too, since status follows links.
    if (status.type() == fs::file_type::not_found) {
        return std::optional<std::string>();
    }
    if (error) {
        return Fail("Cannot read " + name + ": " + error.message() + ".");
    }
    if (!fs::is_regular_file(status)) {
        return Fail("Cannot read " + name + ": it is not a file.");
    }
    // file_size must be evaluated before error is tested. On failure it returns the largest
    // possible value, which would otherwise pass for a file that is too large.
    if (fs::file_size(name, error) > kMaxTextFileBytes && !error) {
        return Fail("Cannot read " + name + ": it is larger than " +
                    std::to_string(kMaxTextFileBytes) + " bytes.");
    }
    // Cleared so that a value left by an earlier call is not reported; if the open sets none, EIO
    // is used for the message.
    errno = 0;
    std::unique_ptr<std::FILE, int (*)(std::FILE*)> stream(std::fopen(name.c_str(), "rb"),
                                                           &std::fclose);
    if (!stream) {
        return Fail("Cannot read " + name + ": " + std::strerror(errno ? errno : EIO) + ".");
    }
    std::string text;
    char chunk[65536];
    std::size_t count = 0;
    errno = 0;
    while ((count = std::fread(chunk, 1, sizeof chunk, stream.get())) > 0) {
        text.append(chunk, count);
    }
    // fread returns 0 both at the end of the file and on an error, so only ferror tells a complete
    // text from a broken one.
    if (std::ferror(stream.get())) {
        return Fail("Cannot read " + name + ": " + std::strerror(errno ? errno : EIO) + ".");
    }
    return std::optional<std::string>(std::move(text));
}

Result<void> ReplaceTextFile(FileReplacer& files, std::string_view path, std::string_view text) {
    const std::string named(path);
    const auto replaced = ReplaceFile(files, named, text, FileAccess::Kept);
    if (!replaced) {
        return Fail("Cannot write " + named + ": " +
                    std::strerror(replaced.reason().error.value()) + ".");
    }
    return {};
}
