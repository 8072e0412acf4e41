// SPDX-License-Identifier: GPL-3.0-or-later
// Reads arbitrary bytes as the library's main header and checks that the
// version found is one unquoted word of the text that reads back as itself;
// tells the generation of both the word and the whole text.
#include <cstdint>
#include <cstdlib>
#include <string>
#include <string_view>

#include "FuzzCheck.h"
#include "shell/LibraryVersion.h"

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    const std::string_view text(reinterpret_cast<const char*>(data), size);
    const std::string version = LibraryVersionTextOf(text);
    Check(version.size() <= text.size());
    Check(version.find_first_of("\t \n") == std::string::npos);
    Check(version.empty() || (version.front() != '"' && version.back() != '"'));
    Check(version.empty() || text.find(version) != std::string_view::npos);
    // The version written back as the define reads as itself.
    if (!version.empty()) {
        Check(LibraryVersionTextOf("#define Tidewarden_Version \"" + version + "\"\r\n") ==
              version);
    }
    GenerationOfVersionText(version);
    GenerationOfVersionText(text);
    return 0;
}
