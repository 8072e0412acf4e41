// SPDX-License-Identifier: GPL-3.0-or-later
#include "shell/LibraryVersion.h"

#include <vector>

#include "shell/ArduinoPaths.h"
#include "shell/Prompter.h"
#include "shell/TextFile.h"

namespace {

constexpr std::string_view kBlanks = "\t ";

// The non-empty pieces of text between any of the separators.
std::vector<std::string_view> Split(std::string_view text, std::string_view separators) {
    std::vector<std::string_view> pieces;
    std::size_t start = 0;
    while (start < text.size()) {
        // The clamp turns "not found" into the end of the text, so a last piece without a
        // separator is still taken. The pieces are views into text, which must outlive them.
        const std::size_t end = std::min(text.find_first_of(separators, start), text.size());
        if (end > start) {
            pieces.push_back(text.substr(start, end - start));
        }
        start = end + 1;
    }
    return pieces;
}

std::string_view Trim(std::string_view line) {
    const std::size_t first = line.find_first_not_of(kBlanks);
    if (first == std::string_view::npos) {
        return {};
    }
    line.remove_prefix(first);
    // A CR left by a CR LF header must go here, or it would follow the closing quote and keep
    // Unquote from stripping that quote.
    const std::size_t last = line.find_last_not_of("\r\n");
    return last == std::string_view::npos ? std::string_view{} : line.substr(0, last + 1);
}

std::string Unquote(std::string_view value) {
    const std::size_t last = value.find_last_not_of('"');
    value = last == std::string_view::npos ? std::string_view{} : value.substr(0, last + 1);
    const std::size_t first = value.find_first_not_of('"');
    return std::string(first == std::string_view::npos ? std::string_view{} : value.substr(first));
}

}  // namespace

std::string ReadLibraryVersionText(std::string_view librariesFolder) {
    return LibraryVersionTextOf(
        ReadTextFile(AppendPath(AppendPath(librariesFolder, "Tidewarden"), "Tidewarden.h")));
}

std::string LibraryVersionTextOf(std::string_view headerText) {
    for (std::string_view line : Split(headerText, "\n")) {
        line = Trim(line);
        if (line.substr(0, 7) != "#define") {
            continue;
        }
        const auto words = Split(line.substr(7), kBlanks);
        // A define without a value yields one word and is passed over; the first define with a
        // value wins.
        if (words.size() >= 2 && words[0] == "Tidewarden_Version") {
            return Unquote(words[1]);
        }
    }
    return {};
}

LibraryGeneration GenerationOfVersionText(std::string_view versionText) {
    const auto pieces = Split(versionText, ".");
    // Pieces are compared whole, as text: "0.9.1" splits into 0, 9 and 1 and gives V09x, while
    // "0.8.5" or an empty text gives V08x.
    return pieces.size() >= 2 && pieces[0] == "0" && pieces[1] == "9" ? LibraryGeneration::V09x
                                                                      : LibraryGeneration::V08x;
}

void ResolveLibraryVersion(LibraryVersion& version, std::string_view librariesFolder) {
    switch (version.choice) {
        case LibraryChoice::Force08x:
            version.generation = LibraryGeneration::V08x;
            break;
        case LibraryChoice::Force09x:
            version.generation = LibraryGeneration::V09x;
            break;
        case LibraryChoice::Autodetect:
            version.generation = GenerationOfVersionText(ReadLibraryVersionText(librariesFolder));
            break;
    }
}

void ShowLibraryVersion(std::string_view librariesFolder, Prompter& prompter) {
    std::string text = "Installed library version information:\n\nFolder:  ";
    text += librariesFolder;
    text += "\n\nVersion:  ";
    text += ReadLibraryVersionText(librariesFolder);
    prompter.Inform(text);
}
