// SPDX-License-Identifier: GPL-3.0-or-later
#include "upload/ApplicationHex.h"

#include <algorithm>

// Looks for the sketch's hex by its whole name, so an entry with a folder in front of it does not
// match, and words the message for when it is absent.
std::optional<std::string> ChooseApplicationHex(const std::vector<std::string>& files,
                                                std::string_view mainFile) {
    const std::string wanted = std::string(mainFile) + ".hex";
    if (std::ranges::find(files, wanted) == files.end()) {
        return std::nullopt;
    }
    return wanted;
}

std::string NoApplicationHexSentence(std::string_view mainFile) {
    return "The compiler reported success but wrote no " + std::string(mainFile) +
           ".hex, so there is nothing to upload.";
}
