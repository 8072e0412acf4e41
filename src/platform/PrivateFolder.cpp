#include "platform/PrivateFolder.h"

#include <sys/stat.h>

#include <system_error>

bool EnsurePrivateFolder(const std::filesystem::path& folder) {
    std::error_code error;
    if (std::filesystem::is_directory(folder, error)) {
        return true;
    }
    if (std::filesystem::create_directories(folder, error)) {
        ::chmod(folder.c_str(), 0700);
    }
    // Another instance may have created it in the meantime.
    return std::filesystem::is_directory(folder, error);
}
