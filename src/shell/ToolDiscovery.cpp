// SPDX-License-Identifier: GPL-3.0-or-later
#include "shell/ToolDiscovery.h"

#include <algorithm>
#include <filesystem>
#include <system_error>

#include "shell/ArduinoPaths.h"
#include "shell/SystemFolders.h"

namespace fs = std::filesystem;

namespace {

// Finds the installed Arduino programs and folders by trying known places in a fixed order and
// taking the first that fits. FindArduinoTools runs the searches in sequence, since later ones
// build on earlier results: the IDE 2 path helps to find arduino-cli, and the data folder and IDE
// 1 root help to find avrdude. Where several versions lie side by side, NewestEntry picks one by
// comparing names with VersionLess. Tools that are not found are left as empty strings, and file
// system errors count as not found.
constexpr std::string_view kIde1Program = "arduino";
// The Arduino IDE 2: its program on the search path, or its AppImage as downloaded.
constexpr std::string_view kIde2Program = "arduino-ide";
constexpr std::string_view kAppImageEnd = ".AppImage";
constexpr std::string_view kCliProgram = "arduino-cli";
constexpr std::string_view kAvrdudeProgram = "avrdude";
// Where an unpacked IDE 2 keeps the arduino-cli it runs.
constexpr std::string_view kIde2CliPath = "resources/app/lib/backend/resources/arduino-cli";

bool IsExecutableFile(const fs::path& path) {
    std::error_code error;
    const fs::file_status status = fs::status(path, error);
    if (error || !fs::is_regular_file(status)) {
        return false;
    }
    const fs::perms exec = fs::perms::owner_exec | fs::perms::group_exec | fs::perms::others_exec;
    // One execute bit of the three is enough; whether it applies to this user is not tested.
    return (status.permissions() & exec) != fs::perms::none;
}

bool IsFolder(const fs::path& path) {
    std::error_code error;
    return fs::is_directory(path, error);
}

// The folder a program lies in, its links followed; empty when it cannot be told.
fs::path RealFolderOf(const std::string& program) {
    std::error_code error;
    // Following the links matters for a program started through one: /usr/local/bin/arduino linked
    // to /opt/arduino/arduino gives /opt/arduino, where the IDE's files lie.
    const fs::path real = fs::canonical(program, error);
    return error ? fs::path() : real.parent_path();
}

// The entry of the folder whose name is the newest version, among those the
// test accepts; empty when there is none.
template <typename Accept>
fs::path NewestEntry(const fs::path& folder, Accept accept) {
    fs::path newest;
    std::string newestName;
    std::error_code error;
    // A folder that is missing or cannot be opened sets error at once, so the loop does not run
    // and the result is empty. An error while advancing ends the loop and keeps the newest entry
    // found so far.
    for (fs::directory_iterator entry(folder, error); !error && entry != fs::directory_iterator();
         entry.increment(error)) {
        const std::string name = entry->path().filename().string();
        // The first accepted entry is taken as it is; later ones must be strictly newer. Of two
        // names that compare equal, the one listed first stays.
        if (accept(entry->path(), name) && (newest.empty() || VersionLess(newestName, name))) {
            newest = entry->path();
            newestName = name;
        }
    }
    return newest;
}

std::string FindIde1(std::string_view folder, SystemFolders& folders) {
    // The given folder goes before the search path here, so a chosen IDE 1 wins over an installed
    // one. FindIde2 does it the other way round.
    if (!folder.empty()) {
        const std::string candidate = AppendPath(folder, kIde1Program);
        if (IsExecutableFile(candidate)) {
            return candidate;
        }
    }
    return folders.FindProgram(kIde1Program).value_or(std::string());
}

std::string FindIde2(std::string_view folder, SystemFolders& folders) {
    if (auto onPath = folders.FindProgram(kIde2Program)) {
        return *onPath;
    }
    if (folder.empty()) {
        return {};
    }
    return NewestEntry(std::string(folder),
                       [](const fs::path& path, const std::string& name) {
                           // AppImage names carry a version, so both ends of the name are checked
                           // and the middle is left open. A download without its execute bit is
                           // passed over.
                           return name.starts_with(kIde2Program) && name.ends_with(kAppImageEnd) &&
                                  IsExecutableFile(path);
                       })
        .string();
}

std::string Ide1Root(const std::string& ide1) {
    const fs::path folder = RealFolderOf(ide1);
    if (folder.empty()) {
        return {};
    }
    // Either subfolder is enough to take the program's own folder as the installation.
    if (IsFolder(folder / "hardware") || IsFolder(folder / "lib")) {
        return folder.string();
    }
    const fs::path shared = folder.parent_path() / "share" / "arduino";
    // Covers a layout split between bin and share: /usr/bin/arduino gives /usr/share/arduino,
    // provided that folder exists.
    if (folder.filename() == "bin" && IsFolder(shared)) {
        return shared.string();
    }
    return {};
}

std::string FindCli(const ToolSearch& search, const std::string& ide2, SystemFolders& folders) {
    if (auto onPath = folders.FindProgram(kCliProgram)) {
        return *onPath;
    }
    if (!search.home.empty()) {
        const fs::path local = fs::path(search.home) / ".local" / "bin" / kCliProgram;
        // This folder is tried by itself because the search path need not contain it.
        if (IsExecutableFile(local)) {
            return local.string();
        }
    }
    // An AppImage is a single file with no unpacked resources beside it, so only an IDE 2 found as
    // a program is searched for its own arduino-cli.
    if (!ide2.empty() && !ide2.ends_with(kAppImageEnd)) {
        const fs::path folder = RealFolderOf(ide2);
        if (!folder.empty() && IsExecutableFile(folder / kIde2CliPath)) {
            return (folder / kIde2CliPath).string();
        }
    }
    return {};
}

// avrdude in an installation's bin/ with its etc/avrdude.conf beside.
bool TakeAvrdudeIn(const fs::path& installation, ArduinoTools& tools) {
    const fs::path program = installation / "bin" / kAvrdudeProgram;
    if (!IsExecutableFile(program)) {
        return false;
    }
    tools.avrdude = program.string();
    // The configuration path is derived from the installation, without a check that the file
    // exists.
    tools.avrdudeConfig = (installation / "etc" / "avrdude.conf").string();
    return true;
}

void FindAvrdude(ArduinoTools& tools, SystemFolders& folders) {
    if (auto onPath = folders.FindProgram(kAvrdudeProgram)) {
        // An avrdude on the search path gets no configuration path, so avrdudeConfig keeps its
        // initial value.
        tools.avrdude = *onPath;
        return;
    }
    if (!tools.dataFolder.empty()) {
        const fs::path installed = NewestEntry(
            fs::path(tools.dataFolder) / "packages" / "arduino" / "tools" / kAvrdudeProgram,
            [](const fs::path& path, const std::string&) {
                // Version folders without a runnable avrdude are rejected here, so an incomplete
                // newer one does not hide an older one that works.
                return IsExecutableFile(path / "bin" / kAvrdudeProgram);
            });
        if (!installed.empty() && TakeAvrdudeIn(installed, tools)) {
            return;
        }
    }
    if (!tools.ide1Root.empty()) {
        // Last resort: the avrdude inside the IDE 1. If it is missing too, the fields stay
        // untouched.
        TakeAvrdudeIn(fs::path(tools.ide1Root) / "hardware" / "tools" / "avr", tools);
    }
}

}  // namespace

ArduinoTools FindArduinoTools(const ToolSearch& search, SystemFolders& folders) {
    ArduinoTools tools;
    tools.ide1 = FindIde1(search.ideFolder, folders);
    // Without an IDE 1 there is no path to resolve, and the root stays empty.
    if (!tools.ide1.empty()) {
        tools.ide1Root = Ide1Root(tools.ide1);
    }
    tools.ide2 = FindIde2(search.ideFolder, folders);
    tools.cli = FindCli(search, tools.ide2, folders);
    // An unknown home leaves both the data folder and the core empty, instead of making paths
    // relative to the working directory.
    if (!search.home.empty()) {
        tools.dataFolder = (fs::path(search.home) / ".arduino15").string();
        tools.avrCore =
            NewestEntry(fs::path(tools.dataFolder) / "packages" / "arduino" / "hardware" / "avr",
                        [](const fs::path& path, const std::string&) { return IsFolder(path); })
                .string();
    }
    // Must come after the data folder and the IDE 1 root are set, because it searches below both.
    FindAvrdude(tools, folders);
    return tools;
}

std::optional<std::string> FindArduinoIde(std::string_view folder, SystemFolders& folders) {
    std::string ide = FindIde1(folder, folders);
    // An IDE 1 found anywhere is preferred; the IDE 2 is looked for only when there is none.
    if (ide.empty()) {
        ide = FindIde2(folder, folders);
    }
    if (ide.empty()) {
        return std::nullopt;
    }
    return ide;
}

ToolSearch ToolSearchFor(std::string_view ideFolder, SystemFolders& folders) {
    // A home folder that cannot be told becomes an empty string, which the searches take as a
    // reason to skip the places below it.
    return {std::string(ideFolder), folders.Home().value_or(std::string())};
}

bool VersionLess(std::string_view a, std::string_view b) {
    const auto isDigit = [](char c) { return c >= '0' && c <= '9'; };
    std::size_t i = 0;
    std::size_t j = 0;
    while (i < a.size() && j < b.size()) {
        // Digit runs are compared as whole numbers only when both names have one at this point;
        // otherwise single characters are compared.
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
            // Leading zeros are dropped so that 08 equals 8. For a run of zeros alone the search
            // returns npos, and min limits the cut to the whole run, leaving an empty number.
            numberA.remove_prefix(std::min(numberA.find_first_not_of('0'), numberA.size()));
            numberB.remove_prefix(std::min(numberB.find_first_not_of('0'), numberB.size()));
            // Without leading zeros the longer number is the larger: in 1.8.9 against 1.8.19, "9"
            // has one digit and "19" two, so 1.8.9 is less. Nothing is converted to an integer, so
            // long runs cannot overflow.
            if (numberA.size() != numberB.size()) {
                return numberA.size() < numberB.size();
            }
            if (numberA != numberB) {
                return numberA < numberB;
            }
            // Both positions already stand behind their equal numbers; the steps at the end of the
            // loop would skip a character.
            continue;
        }
        if (a[i] != b[j]) {
            return a[i] < b[j];
        }
        ++i;
        ++j;
    }
    // One name has run out, so the one with less left is the lesser: 1.8 against 1.8.1 compares 0
    // with 2. Equal names give false, as a strict order needs.
    return a.size() - i < b.size() - j;
}
