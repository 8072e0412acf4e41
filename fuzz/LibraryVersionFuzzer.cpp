// Reads arbitrary bytes as the library's main header and checks that the
// version found is one unquoted word and that its generation is 0 or 1.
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
    const int generation = GenerationOfVersionText(version);
    Check(generation == 0 || generation == 1);
    const int direct = GenerationOfVersionText(text);
    Check(direct == 0 || direct == 1);
    return 0;
}
