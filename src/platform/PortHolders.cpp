// SPDX-License-Identifier: GPL-3.0-or-later
#include "platform/PortHolders.h"

#include <sys/stat.h>

#include <charconv>
#include <filesystem>
#include <fstream>

namespace fs = std::filesystem;

namespace {

// Finds the processes that hold a device by comparing the files themselves, not their paths.
// FindPortHolders stats the device once and walks the numbered folders under procRoot; HasOpen
// then stats through each descriptor link until SameFile matches. Character devices match by
// device number, so two nodes for one port count as the same, and other files by filesystem and
// inode. A device that cannot be examined gives an empty list.
bool SameFile(const struct stat& a, const struct stat& b) {
    if (S_ISCHR(a.st_mode) && S_ISCHR(b.st_mode)) {
        return a.st_rdev == b.st_rdev;
    }
    return a.st_dev == b.st_dev && a.st_ino == b.st_ino;
}

// Whether one of the process's open files is the device.
bool HasOpen(const fs::path& process, const struct stat& target) {
    std::error_code error;
    for (fs::directory_iterator fd(process / "fd", error); !error && fd != fs::directory_iterator();
         fd.increment(error)) {
        struct stat file {};
        if (::stat(fd->path().c_str(), &file) == 0 && SameFile(file, target)) {
            return true;
        }
    }
    return false;
}

}  // namespace

std::vector<PortHolder> FindPortHolders(const std::string& procRoot, const std::string& device) {
    std::vector<PortHolder> holders;
    struct stat target {};
    if (::stat(device.c_str(), &target) != 0) {
        return holders;
    }
    std::error_code error;
    for (fs::directory_iterator process(procRoot, error);
         !error && process != fs::directory_iterator(); process.increment(error)) {
        const std::string name = process->path().filename().string();
        int pid = 0;
        const auto [end, parsed] = std::from_chars(name.data(), name.data() + name.size(), pid);
        // The whole name must be a number: 1234 is taken as a process, self and 12a are skipped.
        if (parsed != std::errc() || end != name.data() + name.size() ||
            !HasOpen(process->path(), target)) {
            continue;
        }
        std::string program;
        // If the name cannot be read, the process is still listed, with an empty program.
        std::getline(std::ifstream(process->path() / "comm"), program);
        holders.push_back({program, pid});
    }
    return holders;
}
