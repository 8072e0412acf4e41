#pragma once

#include <string>
#include <string_view>
#include <vector>

#include <gtest/gtest.h>

// The text with each occurrence of from replaced by to; the test fails unless
// there were exactly count of them. Expected texts are edited from a whole
// literal this way, never rebuilt by the code under test.
inline std::string Replace(std::string text, std::string_view from, std::string_view to,
                           int count = 1) {
    int found = 0;
    for (std::size_t at = text.find(from); at != std::string::npos;
         at = text.find(from, at + to.size())) {
        text.replace(at, from.size(), to);
        ++found;
    }
    EXPECT_EQ(found, count) << from;
    return text;
}

// One change to an expected text: what must occur exactly count times, and
// its replacement.
struct Edit {
    std::string from;
    std::string to;
    int count = 1;
};

// The text with each edit made in turn.
inline std::string Edited(std::string text, const std::vector<Edit>& edits) {
    for (const Edit& edit : edits) {
        text = Replace(std::move(text), edit.from, edit.to, edit.count);
    }
    return text;
}
