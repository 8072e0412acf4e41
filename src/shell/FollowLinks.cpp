#include "shell/FollowLinks.h"

#include <filesystem>

namespace fs = std::filesystem;

namespace {

// As many links as the system follows in one path.
constexpr int kMaxLinks = 40;

}  // namespace

std::string FollowLinks(const std::string& path, std::error_code& error) {
    fs::file_status found;
    return FollowLinks(path, error, found);
}

std::string FollowLinks(const std::string& path, std::error_code& error, fs::file_status& found) {
    error.clear();
    found = fs::file_status();
    fs::path current(path);
    for (int hops = 0; hops < kMaxLinks; ++hops) {
        std::error_code probe;
        const fs::file_status status = fs::symlink_status(current, probe);
        if (!fs::is_symlink(status)) {
            // Missing only when nothing is there: a file on the way where a
            // folder should be cannot be told.
            const bool told = !probe || probe == std::errc::no_such_file_or_directory;
            found = told ? status : fs::file_status();
            return current.string();
        }
        const fs::path target = fs::read_symlink(current, error);
        if (error) {
            return {};
        }
        current = target.is_absolute() ? target : current.parent_path() / target;
    }
    error = std::make_error_code(std::errc::too_many_symbolic_link_levels);
    return {};
}
