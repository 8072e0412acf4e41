// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <string>
#include <string_view>

#include <gtest/gtest.h>

#include "support/TempDir.h"

// A whole expected file from tests/data/expected, written there with LF as
// every expected text is; Crlf gives the bytes the program writes. A missing
// file, or one that holds a CR, fails the test.
inline std::string ExpectedText(std::string_view name) {
    const std::string path = TWGEN_TEST_DATA "/expected/" + std::string(name);
    const std::string text = ReadFile(path);
    EXPECT_FALSE(text.empty()) << "no expected file " << path;
    EXPECT_EQ(text.find('\r'), std::string::npos) << path << " holds a CR";
    return text;
}
