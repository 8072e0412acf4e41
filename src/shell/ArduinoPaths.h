// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <string>
#include <string_view>

class FileReplacer;
class Prompter;
class SystemFolders;

// Where the IDE, the sketchbook and its libraries folder are.
struct ArduinoPaths {
    std::string IdeFolder;
    std::string SketchbookFolder;
    std::string LibrariesFolder;

    // SketchbookFolder/name/name plus the extension.
    std::string SketchPath(std::string_view sketchName, std::string_view extension) const;
};

// folder and name joined by one separator.
std::string AppendPath(std::string_view folder, std::string_view name);

// Whether a run looks for the IDE: a run that never starts it (a headless
// run) neither makes its folder nor searches for it.
enum class IdeLookup { Find, Skip };

// Computes the three folders and creates each one that is missing through
// files, telling the user about each folder that cannot be created; without
// the IDE, its folder is left empty.
ArduinoPaths EnsureFolders(SystemFolders& folders, FileReplacer& files, Prompter& prompter,
                           IdeLookup ide = IdeLookup::Find);
