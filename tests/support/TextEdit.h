// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <string>
#include <vector>

#include <gtest/gtest.h>

// One change to an expected text: what must occur exactly count times, and
// its replacement.
struct Edit {
    std::string from;
    std::string to;
    int count = 1;
};

// The text with each edit made in turn; the test fails for an edit whose text
// does not occur as often as it says. Expected texts are edited from a whole
// literal this way, never rebuilt by the code under test.
inline std::string Edited(std::string text, const std::vector<Edit>& edits) {
    for (const Edit& edit : edits) {
        int found = 0;
        for (std::size_t at = text.find(edit.from); at != std::string::npos;
             at = text.find(edit.from, at + edit.to.size())) {
            text.replace(at, edit.from.size(), edit.to);
            ++found;
        }
        EXPECT_EQ(found, edit.count) << edit.from;
    }
    return text;
}
