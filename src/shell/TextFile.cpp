#include "shell/TextFile.h"

#include <cstdio>
#include <memory>

std::string ReadTextFile(std::string_view path) {
    const std::string name(path);
    std::unique_ptr<std::FILE, int (*)(std::FILE*)> file(std::fopen(name.c_str(), "rb"),
                                                         &std::fclose);
    std::string text;
    if (!file) {
        return text;
    }
    char chunk[1024];
    for (;;) {
        const std::size_t count = std::fread(chunk, 1, sizeof chunk, file.get());
        text.append(chunk, count);
        if (count < sizeof chunk) {
            return text;
        }
    }
}
