#include "shell/TextFile.h"

#include <cstdio>
#include <filesystem>
#include <memory>
#include <system_error>

std::string ReadTextFile(std::string_view path) {
    const std::filesystem::path name(path);
    std::error_code error;
    if (!std::filesystem::is_regular_file(name, error) ||
        std::filesystem::file_size(name, error) > kMaxTextFileBytes || error) {
        return {};
    }
    std::unique_ptr<std::FILE, int (*)(std::FILE*)> file(std::fopen(name.c_str(), "rb"),
                                                         &std::fclose);
    std::string text;
    if (!file) {
        return text;
    }
    char chunk[65536];
    for (;;) {
        const std::size_t count = std::fread(chunk, 1, sizeof chunk, file.get());
        text.append(chunk, count);
        if (text.size() > kMaxTextFileBytes) {
            // It grew past the limit while being read.
            return {};
        }
        if (count < sizeof chunk) {
            return text;
        }
    }
}
