// SPDX-License-Identifier: GPL-3.0-or-later
#include "shell/ArduinoPaths.h"

#include <filesystem>
#include <system_error>

#include "shell/FileReplacer.h"
#include "shell/Prompter.h"
#include "shell/SystemFolders.h"

namespace fs = std::filesystem;

namespace {

constexpr std::string_view kIdeFolderName = "Tidewarden Controller";
constexpr std::string_view kSketchbookName = "Arduino";
constexpr std::string_view kLibrariesName = "libraries";

// Creates one folder level unless a folder is there already.
void EnsureFolder(const std::string& folder, FileReplacer& files, Prompter& prompter) {
    if (const auto made = files.MakeFolder(folder, FolderLevels::Last); !made) {
        prompter.ShowFailure(
            "Error creating directory:\n\n" + folder + "\n\nSome functionality may not work.",
            "Cannot create " + folder + ": " + made.reason().message() + ".", MessageIcon::None);
    }
}

}  // namespace

std::string ArduinoPaths::SketchPath(std::string_view sketchName,
                                     std::string_view extension) const {
    std::string path = AppendPath(AppendPath(SketchbookFolder, sketchName), sketchName);
    path += extension;
    return path;
}

std::string AppendPath(std::string_view folder, std::string_view name) {
    std::string path(folder);
    // An empty folder gets no separator, so the result stays relative: "" and "a" give "a", not
    // "/a".
    if (!path.empty() && path.back() != '/') {
        path += '/';
    }
    path += name;
    return path;
}

ArduinoPaths EnsureFolders(SystemFolders& folders, FileReplacer& files, Prompter& prompter,
                           IdeLookup ide) {
    ArduinoPaths paths;
    if (const auto programs = ide == IdeLookup::Find ? folders.ProgramFiles() : std::nullopt) {
        paths.IdeFolder = AppendPath(*programs, kIdeFolderName);
        EnsureFolder(paths.IdeFolder, files, prompter);
    }
    if (const auto documents = folders.Documents()) {
        paths.SketchbookFolder = AppendPath(*documents, kSketchbookName);
        paths.LibrariesFolder = AppendPath(paths.SketchbookFolder, kLibrariesName);
        // A libraries folder there is in a sketchbook that is there.
        std::error_code error;
        if (!fs::is_directory(paths.LibrariesFolder, error)) {
            EnsureFolder(paths.SketchbookFolder, files, prompter);
            EnsureFolder(paths.LibrariesFolder, files, prompter);
        }
    }
    return paths;
}
