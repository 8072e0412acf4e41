#pragma once

#include <string>
#include <string_view>

class Prompter;

inline constexpr std::string_view kPdeExtension = ".pde";
inline constexpr std::string_view kInoExtension = ".ino";

// Which library generation the output targets: forced, or read from the
// installed library's main header.
struct LibraryVersion {
    int choice = 0;      // DevLibraryVersion: 0 autodetect, 1 force 0.8.x, 2 force 0.9.x or later
    int generation = 0;  // 0 for 0.8.x, 1 for 0.9.x or later

    std::string_view SketchExtension() const {
        return generation == 1 ? kInoExtension : kPdeExtension;
    }
};

// The value of the Tidewarden_Version define in the installed library header,
// without its quotes; empty when there is none.
std::string ReadLibraryVersionText(std::string_view librariesFolder);

// The same value from the header's text.
std::string LibraryVersionTextOf(std::string_view headerText);

// 1 when the version text reads 0.9, otherwise 0.
int GenerationOfVersionText(std::string_view versionText);

// Sets the generation from the choice, reading the header only for autodetect.
void ResolveLibraryVersion(LibraryVersion& version, std::string_view librariesFolder);

// Tells the user which library version is installed in the folder.
void ShowLibraryVersion(std::string_view librariesFolder, Prompter& prompter);
