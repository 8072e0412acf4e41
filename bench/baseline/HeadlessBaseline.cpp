// SPDX-License-Identifier: GPL-3.0-or-later
// The baseline of the headless benchmark: a plain program that does only what
// a run of twgen --generate controller must, writing files whose bytes are
// known. Arguments: pairs of the file to write and a file holding its bytes.
// Prints each path written, one a line, as twgen does.
#include <filesystem>
#include <fstream>
#include <iostream>
#include <iterator>
#include <string>

int main(int argc, char** argv) {
    for (int i = 1; i + 1 < argc; i += 2) {
        std::ifstream source(argv[i + 1], std::ios::binary);
        const std::string bytes{std::istreambuf_iterator<char>(source), {}};
        const std::filesystem::path target = argv[i];
        std::filesystem::create_directories(target.parent_path());
        std::ofstream out(target, std::ios::binary | std::ios::trunc);
        out.write(bytes.data(), static_cast<std::streamsize>(bytes.size()));
        out.close();
        if (!source || !out) {
            std::cerr << "cannot write " << target.string() << '\n';
            return 1;
        }
        std::cout << target.string() << '\n';
    }
    return 0;
}
