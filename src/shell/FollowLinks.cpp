// SPDX-License-Identifier: GPL-3.0-or-later
#include "shell/FollowLinks.h"

namespace fs = std::filesystem;

namespace {

// As many links as the system follows in one path.
constexpr int kMaxLinks = 40;

}  // namespace

Result<FoundFile, std::error_code> FollowLinks(const std::string& path) {
    fs::path current(path);
    for (int hops = 0; hops < kMaxLinks; ++hops) {
        std::error_code probe;
        const fs::file_status status = fs::symlink_status(current, probe);
        if (!fs::is_symlink(status)) {
            // Missing only when nothing is there.
            const bool told = !probe || probe == std::errc::no_such_file_or_directory;
            return FoundFile{current.string(), told ? status : fs::file_status()};
        }
        std::error_code error;
        const fs::path target = fs::read_symlink(current, error);
        if (error) {
            return Fail(error);
        }
        current = target.is_absolute() ? target : current.parent_path() / target;
    }
    return Fail(std::make_error_code(std::errc::too_many_symbolic_link_levels));
}
