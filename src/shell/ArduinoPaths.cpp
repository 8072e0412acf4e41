#include "shell/ArduinoPaths.h"

#include <algorithm>
#include <filesystem>
#include <system_error>

#include "shell/Prompter.h"
#include "shell/SystemFolders.h"

namespace fs = std::filesystem;

namespace {

constexpr std::string_view kIdeFolderName = "Tidewarden Controller";
constexpr std::string_view kSketchbookName = "Arduino";
constexpr std::string_view kLibrariesName = "libraries";
constexpr std::string_view kIdeProgram = "arduino";
// The Arduino IDE 2: its program on the search path, or its AppImage as downloaded.
constexpr std::string_view kIde2Program = "arduino-ide";
constexpr std::string_view kIde2AppImageEnd = ".AppImage";

// Creates one folder level unless a folder is there already.
void EnsureFolder(const std::string& folder, Prompter& prompter) {
    std::error_code error;
    if (fs::is_directory(folder, error)) {
        return;
    }
    if (!fs::create_directory(folder, error) || error) {
        const std::string reason =
            error ? error.message() : std::make_error_code(std::errc::file_exists).message();
        prompter.ShowFailure(
            "Error creating directory:\n\n" + folder + "\n\nSome functionality may not work.",
            "Cannot create " + folder + ": " + reason + ".", MessageIcon::None);
    }
}

bool IsExecutableFile(const fs::path& path) {
    std::error_code error;
    const fs::file_status status = fs::status(path, error);
    if (error || !fs::is_regular_file(status)) {
        return false;
    }
    const fs::perms exec = fs::perms::owner_exec | fs::perms::group_exec | fs::perms::others_exec;
    return (status.permissions() & exec) != fs::perms::none;
}

// Whether a comes before b when runs of digits compare as numbers, so that
// arduino-ide_2.10.0 comes after arduino-ide_2.9.1.
bool VersionLess(std::string_view a, std::string_view b) {
    const auto isDigit = [](char c) { return c >= '0' && c <= '9'; };
    std::size_t i = 0;
    std::size_t j = 0;
    while (i < a.size() && j < b.size()) {
        if (isDigit(a[i]) && isDigit(b[j])) {
            const std::size_t startA = i;
            const std::size_t startB = j;
            while (i < a.size() && isDigit(a[i])) {
                ++i;
            }
            while (j < b.size() && isDigit(b[j])) {
                ++j;
            }
            std::string_view numberA = a.substr(startA, i - startA);
            std::string_view numberB = b.substr(startB, j - startB);
            numberA.remove_prefix(std::min(numberA.find_first_not_of('0'), numberA.size()));
            numberB.remove_prefix(std::min(numberB.find_first_not_of('0'), numberB.size()));
            if (numberA.size() != numberB.size()) {
                return numberA.size() < numberB.size();
            }
            if (numberA != numberB) {
                return numberA < numberB;
            }
            continue;
        }
        if (a[i] != b[j]) {
            return a[i] < b[j];
        }
        ++i;
        ++j;
    }
    return a.size() - i < b.size() - j;
}

// The newest executable arduino-ide*.AppImage in the folder, by the version in its name.
std::optional<std::string> FindIde2AppImage(std::string_view folder) {
    std::optional<std::string> newest;
    std::string newestName;
    std::error_code error;
    for (fs::directory_iterator entry(std::string(folder), error);
         !error && entry != fs::directory_iterator(); entry.increment(error)) {
        const std::string name = entry->path().filename().string();
        if (name.starts_with(kIde2Program) && name.ends_with(kIde2AppImageEnd) &&
            IsExecutableFile(entry->path()) && (!newest || VersionLess(newestName, name))) {
            newest = entry->path().string();
            newestName = name;
        }
    }
    return newest;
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
    if (!path.empty() && path.back() != '/') {
        path += '/';
    }
    path += name;
    return path;
}

ArduinoPaths EnsureFolders(SystemFolders& folders, Prompter& prompter, IdeLookup ide) {
    ArduinoPaths paths;
    if (const auto programs = ide == IdeLookup::Find ? folders.ProgramFiles() : std::nullopt) {
        paths.IdeFolder = AppendPath(*programs, kIdeFolderName);
        EnsureFolder(paths.IdeFolder, prompter);
    }
    if (const auto documents = folders.Documents()) {
        paths.SketchbookFolder = AppendPath(*documents, kSketchbookName);
        paths.LibrariesFolder = AppendPath(paths.SketchbookFolder, kLibrariesName);
        // A libraries folder there is in a sketchbook that is there.
        std::error_code error;
        if (!fs::is_directory(paths.LibrariesFolder, error)) {
            EnsureFolder(paths.SketchbookFolder, prompter);
            EnsureFolder(paths.LibrariesFolder, prompter);
        }
    }
    return paths;
}

std::optional<std::string> FindArduinoIde(std::string_view folder, SystemFolders& folders) {
    if (!folder.empty()) {
        const std::string candidate = AppendPath(folder, kIdeProgram);
        if (IsExecutableFile(candidate)) {
            return candidate;
        }
    }
    if (auto onPath = folders.FindProgram(kIdeProgram)) {
        return onPath;
    }
    if (auto ide2 = folders.FindProgram(kIde2Program)) {
        return ide2;
    }
    return folder.empty() ? std::nullopt : FindIde2AppImage(folder);
}
