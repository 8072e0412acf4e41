#include "shell/FollowLinks.h"

#include <filesystem>

namespace fs = std::filesystem;

namespace {

// As many links as the system follows in one path.
constexpr int kMaxLinks = 40;

}  // namespace

Result<std::string, std::error_code> FollowLinks(const std::string& path) {
    fs::path current(path);
    for (int hops = 0; hops < kMaxLinks; ++hops) {
        std::error_code probe;
        if (!fs::is_symlink(fs::symlink_status(current, probe))) {
            return current.string();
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
