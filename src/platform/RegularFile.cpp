// SPDX-License-Identifier: GPL-3.0-or-later
#include "platform/RegularFile.h"

#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

#include <cerrno>

// Opens first and checks the open descriptor afterwards, so the file examined is the one read even
// if the path is replaced meanwhile. The result starts as Unreadable and changes only when the
// size check or a finished read proves otherwise; text is filled for Read alone. A refused link
// fails in open with an error other than ENOENT, hence Unreadable.
RegularFile ReadRegularFile(const std::string& path, std::size_t maxBytes, bool followLink) {
    RegularFile file;
    const int flags = O_RDONLY | O_NONBLOCK | O_CLOEXEC | O_NOCTTY | (followLink ? 0 : O_NOFOLLOW);
    const int fd = ::open(path.c_str(), flags);
    if (fd < 0) {
        file.result =
            errno == ENOENT ? RegularFile::Result::Missing : RegularFile::Result::Unreadable;
        return file;
    }
    file.result = RegularFile::Result::Unreadable;
    struct stat info {};
    if (::fstat(fd, &info) == 0 && S_ISREG(info.st_mode) &&
        static_cast<std::size_t>(info.st_size) > maxBytes) {
        file.result = RegularFile::Result::TooLarge;
    } else if (S_ISREG(info.st_mode)) {
        std::string text;
        text.reserve(static_cast<std::size_t>(info.st_size));
        char chunk[65536];
        bool failed = false;
        // Reading stops one chunk past the limit, so a file that grew is refused too.
        while (text.size() <= maxBytes) {
            // A file of exactly maxBytes gets one more read, which returns 0 and ends the loop
            // with the size still allowed.
            const ssize_t count = ::read(fd, chunk, sizeof chunk);
            if (count < 0 && errno == EINTR) {
                continue;
            }
            failed = count < 0;
            if (count <= 0) {
                break;
            }
            text.append(chunk, static_cast<std::size_t>(count));
        }
        if (!failed) {
            file.result =
                text.size() <= maxBytes ? RegularFile::Result::Read : RegularFile::Result::TooLarge;
        }
        if (file.result == RegularFile::Result::Read) {
            file.text = std::move(text);
        }
    }
    ::close(fd);
    return file;
}
