// SPDX-License-Identifier: GPL-3.0-or-later
// The baseline of the headless benchmark: a plain program that does only what
// a run of twgen --generate controller must, writing files whose bytes are
// known. Arguments: pairs of the file to write and a file holding its bytes.
// Each file is replaced as a generated file must be, so that a crash leaves
// the old file or the new one whole: written beside it, put on the disk,
// renamed over it, and its folder put on the disk. Prints each path written,
// one a line, as twgen does.
#include <fcntl.h>
#include <unistd.h>

#include <filesystem>
#include <fstream>
#include <iostream>
#include <iterator>
#include <string>

namespace {

bool Replace(const std::filesystem::path& target, const std::string& bytes) {
    const std::string temporary = target.string() + ".new";
    const int fd = ::open(temporary.c_str(), O_WRONLY | O_CREAT | O_TRUNC | O_CLOEXEC, 0666);
    if (fd < 0) {
        return false;
    }
    const bool written =
        ::write(fd, bytes.data(), bytes.size()) == static_cast<ssize_t>(bytes.size()) &&
        ::fsync(fd) == 0;
    if (::close(fd) != 0 || !written || ::rename(temporary.c_str(), target.c_str()) != 0) {
        return false;
    }
    const int folder = ::open(target.parent_path().c_str(), O_RDONLY | O_DIRECTORY | O_CLOEXEC);
    if (folder < 0) {
        return false;
    }
    const bool synced = ::fsync(folder) == 0;
    return ::close(folder) == 0 && synced;
}

}  // namespace

int main(int argc, char** argv) {
    for (int i = 1; i + 1 < argc; i += 2) {
        std::ifstream source(argv[i + 1], std::ios::binary);
        const std::string bytes{std::istreambuf_iterator<char>(source), {}};
        const std::filesystem::path target = argv[i];
        std::filesystem::create_directories(target.parent_path());
        if (!source || !Replace(target, bytes)) {
            std::cerr << "cannot write " << target.string() << '\n';
            return 1;
        }
        std::cout << target.string() << '\n';
    }
    return 0;
}
