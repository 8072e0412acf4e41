// SPDX-License-Identifier: GPL-3.0-or-later
#include "shell/EditLineEnds.h"

std::string ToEditLineEnds(std::string_view stored) {
    std::string text;
    text.reserve(stored.size());
    for (std::size_t at = 0; at < stored.size(); ++at) {
        // Only the CR right before the LF goes, so CR CR LF becomes CR LF.
        if (stored[at] == '\r' && at + 1 < stored.size() && stored[at + 1] == '\n') {
            continue;
        }
        text += stored[at];
    }
    return text;
}

std::string FromEditLineEnds(std::string_view edited) {
    std::string text;
    text.reserve(edited.size() + edited.size() / 16);
    for (std::size_t at = 0; at < edited.size(); ++at) {
        // The test for index 0 keeps a leading LF from reading before the text.
        if (edited[at] == '\n' && (at == 0 || edited[at - 1] != '\r')) {
            text += '\r';
        }
        text += edited[at];
    }
    return text;
}
