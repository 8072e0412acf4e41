// SPDX-License-Identifier: GPL-3.0-or-later
#include "cli/NearestWord.h"

#include <algorithm>
#include <numeric>

namespace {

// Picks the candidate closest to a mistyped word by edit distance and falls back on a unique
// beginning. One pass over the candidates gathers both, and the distance wins. Case folding covers
// the ASCII letters only, whatever the locale.
char Lower(char c) {
    return c >= 'A' && c <= 'Z' ? static_cast<char>(c - 'A' + 'a') : c;
}

// The fewest insertions, deletions and replacements that turn a into b,
// letter case aside.
std::size_t EditDistance(std::string_view a, std::string_view b) {
    // One row is enough: row[j] is the distance from the letters of a read so far to the first j
    // of b. With none read, that is j insertions.
    std::vector<std::size_t> row(b.size() + 1);
    std::iota(row.begin(), row.end(), std::size_t{0});
    for (std::size_t i = 1; i <= a.size(); ++i) {
        std::size_t diagonal = row[0];
        row[0] = i;
        for (std::size_t j = 1; j <= b.size(); ++j) {
            const std::size_t above = row[j];
            const std::size_t replace = diagonal + (Lower(a[i - 1]) == Lower(b[j - 1]) ? 0 : 1);
            row[j] = std::min({above + 1, row[j - 1] + 1, replace});
            diagonal = above;
        }
    }
    return row[b.size()];
}

// The letters that name the word, after its leading dashes or slash.
std::size_t StemLength(std::string_view word) {
    // A word of dashes only gives npos, which min turns into the word's size, so its stem is 0;
    // "--port" has 4.
    const std::size_t lead =
        word.starts_with('/') ? 1 : std::min(word.find_first_not_of('-'), word.size());
    return word.size() - lead;
}

}  // namespace

std::optional<std::string> NearestWord(std::string_view word,
                                       const std::vector<std::string>& candidates) {
    // "--port" allows 4 / 2 = 2 edits, "-ab" 1 and "-x" 0, which leaves only a difference in case.
    const std::size_t allowed = std::min<std::size_t>(2, StemLength(word) / 2);
    const std::string* nearest = nullptr;
    std::size_t nearestDistance = allowed + 1;
    const std::string* begun = nullptr;
    std::size_t begunCount = 0;
    for (const std::string& candidate : candidates) {
        const std::size_t distance = EditDistance(word, candidate);
        if (distance < nearestDistance) {
            nearest = &candidate;
            nearestDistance = distance;
        }
        // Unlike the distance, this heeds letter case. A bare "--" is kept out, as it would begin
        // every long switch.
        if (StemLength(word) > 0 && candidate.starts_with(word)) {
            begun = &candidate;
            ++begunCount;
        }
    }
    if (nearest) {
        return *nearest;
    }
    // Two candidates with the same beginning leave the meaning open, so neither is offered.
    if (begunCount == 1) {
        return *begun;
    }
    return std::nullopt;
}
