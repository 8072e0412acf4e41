// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <functional>
#include <string>
#include <string_view>
#include <vector>

#include "shell/GeneratedFile.h"
#include "shell/LineDiff.h"

// One file a Generate would write, beside the file on disk it would replace
// or follow.
struct PreviewedFile {
    std::string name;                     // the file's name, e.g. TW_032912_0134.ino
    std::string path;                     // where the Generate would write it
    std::vector<TextLine> lines;          // what it would write
    std::string comparedPath;             // the file on disk compared with; empty for a new file
    std::vector<TextLine> comparedLines;  // that file's lines
    std::string problem;  // why the file on disk could not be read; empty when it was
};

// What a preview of one Generate built from a copy of the page's records:
// nothing was written, saved or asked.
struct GenerationPreview {
    bool built = false;                // the Generate's main file (the last one) was built
    std::vector<PreviewedFile> files;  // in the order the Generate writes them
    std::string note;                  // an answer the preview took for granted; empty when none
};

// Shows a line of a built or compared file as a preview may: a stored secret masked.
using LineMask = std::function<std::string(std::string_view line)>;

// The built file beside the file at its own path, which it replaces.
PreviewedFile CompareWithFileOnDisk(const WrittenFile& built, const LineMask& mask = {});

// A built sketch beside the file it replaces when there is one, else the
// newest sketch of its kind (the prefix and its extension) in the sketchbook;
// a new file when there is none.
PreviewedFile CompareWithNewestSketch(const WrittenFile& built, std::string_view sketchbookFolder,
                                      std::string_view prefix, const LineMask& mask = {});

// What a preview tab says of the file compared with: its path, that the file
// is new, or why it could not be read.
std::string ComparedFileText(const PreviewedFile& file);

// The text shown when the file would be written as it is on disk.
inline constexpr std::string_view kNoDifferences =
    "No differences: the file would be written as it is.";
