#pragma once

#include <string>
#include <string_view>

// The whole file's bytes, unchanged; empty when it cannot be opened, and what
// was read so far when a read fails.
std::string ReadTextFile(std::string_view path);
