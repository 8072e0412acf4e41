// SPDX-License-Identifier: GPL-3.0-or-later
#include "shell/GenerationPreview.h"

#include <filesystem>
#include <system_error>

#include "shell/NewestSketch.h"
#include "shell/TextFile.h"

namespace {

std::vector<TextLine> Lines(std::string_view text, const LineMask& mask) {
    std::vector<TextLine> lines = SplitLines(text);
    // Without a mask, shown stays as SplitLines left it; calling an empty mask would throw.
    if (mask) {
        for (TextLine& line : lines) {
            line.shown = mask(line.text);
        }
    }
    return lines;
}

PreviewedFile Built(const WrittenFile& built, const LineMask& mask) {
    PreviewedFile file;
    file.name = std::filesystem::path(built.name.path).filename().string();
    file.path = built.name.path;
    file.lines = Lines(built.text, mask);
    return file;
}

void Compare(PreviewedFile& file, const std::string& path, const LineMask& mask) {
    const Result<std::optional<std::string>> disk = ReadDiskFile(path);
    if (!disk) {
        file.comparedPath = path;
        file.problem = "Unable to read file:\n\n" + disk.reason();
    } else if (*disk) {
        file.comparedPath = path;
        file.comparedLines = Lines(**disk, mask);
    }
}

}  // namespace

PreviewedFile CompareWithFileOnDisk(const WrittenFile& built, const LineMask& mask) {
    PreviewedFile file = Built(built, mask);
    Compare(file, file.path, mask);
    return file;
}

PreviewedFile CompareWithNewestSketch(const WrittenFile& built, std::string_view sketchbookFolder,
                                      std::string_view prefix, const LineMask& mask) {
    PreviewedFile file = Built(built, mask);
    std::error_code error;
    if (std::filesystem::exists(std::filesystem::symlink_status(file.path, error))) {
        Compare(file, file.path, mask);
        return file;
    }
    const auto newest = FindNewestSketch(sketchbookFolder, prefix, built.name.extension);
    if (!newest) {
        file.problem = "Unable to list the sketchbook folder:\n\n" + newest.reason();
    } else if (*newest) {
        Compare(file, **newest, mask);
    }
    return file;
}

std::string ComparedFileText(const PreviewedFile& file) {
    // The problem is tested first because an unreadable file has its comparedPath set as well.
    if (!file.problem.empty()) {
        return file.problem;
    }
    if (file.comparedPath.empty()) {
        return "New file: " + file.path;
    }
    return "Compared with " + file.comparedPath;
}
