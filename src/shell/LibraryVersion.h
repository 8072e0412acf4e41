// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <string>
#include <string_view>

class Prompter;

inline constexpr std::string_view kPdeExtension = ".pde";
inline constexpr std::string_view kInoExtension = ".ino";

// How the library generation is chosen (stored as DevLibraryVersion).
enum class LibraryChoice { Autodetect, Force08x, Force09x };

// The library generation the output targets: 0.8.x, or 0.9.x and later.
enum class LibraryGeneration { V08x, V09x };

// Which library generation the output targets: forced, or read from the
// installed library's main header.
struct LibraryVersion {
    LibraryChoice choice = LibraryChoice::Autodetect;
    LibraryGeneration generation = LibraryGeneration::V08x;

    std::string_view SketchExtension() const {
        return generation == LibraryGeneration::V09x ? kInoExtension : kPdeExtension;
    }
};

// The value of the Tidewarden_Version define in the installed library header,
// without its quotes; empty when there is none.
std::string ReadLibraryVersionText(std::string_view librariesFolder);

// The same value from the header's text.
std::string LibraryVersionTextOf(std::string_view headerText);

// 0.9.x when the version text reads 0.9, otherwise 0.8.x.
LibraryGeneration GenerationOfVersionText(std::string_view versionText);

// Sets the generation from the choice, reading the header only for autodetect.
void ResolveLibraryVersion(LibraryVersion& version, std::string_view librariesFolder);

// Tells the user which library version is installed in the folder.
void ShowLibraryVersion(std::string_view librariesFolder, Prompter& prompter);
