// SPDX-License-Identifier: GPL-3.0-or-later
#include "toolchain/LibraryHeaders.h"

#include <algorithm>
#include <array>
#include <filesystem>
#include <system_error>

#include "shell/ArduinoPaths.h"
#include "shell/ToolDiscovery.h"

namespace fs = std::filesystem;

namespace {

// The most library folders taken from one root: a folder with more is no
// libraries folder anyone keeps by hand.
constexpr std::size_t kMostLibraries = 10000;

// The caller passes the test because the folder is often already joined: an empty ide1Root with
// "libraries" gives the relative path "libraries", which is not empty and would be looked up in
// the working directory.
void AddIfSet(std::vector<std::string>& folders, const fs::path& folder, bool set) {
    if (set) {
        folders.push_back(folder.string());
    }
}

// The error_code overload does not throw for a path that cannot be examined; such a path counts as
// no file.
bool IsFile(const fs::path& path) {
    std::error_code error;
    return fs::is_regular_file(path, error);
}

}  // namespace

std::vector<std::string> AvrCoreFolders(const ArduinoTools& tools) {
    std::vector<std::string> cores;
    AddIfSet(cores, fs::path(tools.ide1Root) / "hardware" / "arduino" / "avr",
             !tools.ide1Root.empty());
    AddIfSet(cores, tools.avrCore, !tools.avrCore.empty());
    return cores;
}

// The order decides which copy wins: LibraryIndex keeps it and Find stops at the first match, so a
// library in the sketchbook hides one with the same header further on.
std::vector<std::string> LibraryRoots(const ArduinoPaths& paths, const ArduinoTools& tools) {
    std::vector<std::string> roots;
    AddIfSet(roots, paths.LibrariesFolder, !paths.LibrariesFolder.empty());
    AddIfSet(roots, fs::path(tools.ide1Root) / "libraries", !tools.ide1Root.empty());
    AddIfSet(roots, fs::path(tools.dataFolder) / "libraries", !tools.dataFolder.empty());
    for (const std::string& core : AvrCoreFolders(tools)) {
        roots.push_back((fs::path(core) / "libraries").string());
    }
    return roots;
}

std::string LibrariesFolderProblem(const std::string& folder) {
    std::error_code error;
    // Looks at the link itself, not its target, so that a missing path and a link to nothing get
    // different answers.
    const fs::file_status link = fs::symlink_status(folder, error);
    if (link.type() == fs::file_type::not_found) {
        return "does not exist";
    }
    const fs::file_status status = fs::status(folder, error);
    // Tested before the general error below, which would report a loop merely as unreadable.
    if (error == std::errc::too_many_symbolic_link_levels) {
        return "is a loop of symbolic links";
    }
    if (status.type() == fs::file_type::not_found && fs::is_symlink(link)) {
        return "is a symbolic link to nothing";
    }
    if (error) {
        return "cannot be read (" + error.message() + ")";
    }
    if (!fs::is_directory(status)) {
        return "is a file, not a folder";
    }
    // Opening the folder shows whether it can be listed; a folder without read permission still
    // passes the status tests above.
    const fs::directory_iterator entries(folder, error);
    if (error) {
        return "cannot be read (" + error.message() + ")";
    }
    return {};
}

LibraryIndex::LibraryIndex(const std::vector<std::string>& roots) {
    for (const std::string& root : roots) {
        std::vector<std::string> found;
        std::error_code error;
        // A root that is missing or unreadable sets the error at once and adds nothing; the
        // remaining roots are still scanned.
        for (fs::directory_iterator entry(root, error);
             !error && entry != fs::directory_iterator() && found.size() < kMostLibraries;
             entry.increment(error)) {
            std::error_code isFolder;
            if (entry->is_directory(isFolder)) {
                found.push_back(entry->path().string());
            }
        }
        // Directory order is unspecified, so each root is sorted by itself: roots holding {Wire,
        // Servo} and {Base} give Servo, Wire, Base.
        std::sort(found.begin(), found.end());
        libraries_.insert(libraries_.end(), found.begin(), found.end());
    }
}

std::optional<HeaderPlace> LibraryIndex::Find(std::string_view header) const {
    // A header names a file below the library, never one above it.
    const fs::path relative = fs::path(std::string(header)).lexically_normal();
    // Normalising turns "a/../../x.h" into "../x.h", so looking at the first component is enough.
    // The empty test must come first, as an empty path has no first component.
    if (header.empty() || relative.is_absolute() || *relative.begin() == "..") {
        return std::nullopt;
    }
    for (const std::string& library : libraries_) {
        for (const fs::path& candidate :
             {fs::path(library) / relative, fs::path(library) / "src" / relative}) {
            if (IsFile(candidate)) {
                return HeaderPlace{library, candidate.string()};
            }
        }
    }
    return std::nullopt;
}

bool IsCompilerHeader(std::string_view header) {
    return header.starts_with("avr/") || header.starts_with("util/") ||
           header.starts_with("compat/");
}

bool IsCoreLibraryHeader(std::string_view header) {
    constexpr std::array<std::string_view, 5> kCoreLibraries{"EEPROM.h", "Wire.h", "SPI.h",
                                                             "SoftwareSerial.h", "HID.h"};
    return std::find(kCoreLibraries.begin(), kCoreLibraries.end(), header) != kCoreLibraries.end();
}

std::string LibraryFolderFor(std::string_view header) {
    // Only the last component counts: "sub/Foo.h" gives "Foo.h", whose five characters are cut to
    // three, "Foo". A name with another ending stays whole.
    std::string name(fs::path(std::string(header)).filename().string());
    if (name.ends_with(".h")) {
        name.resize(name.size() - 2);
    }
    return name;
}
