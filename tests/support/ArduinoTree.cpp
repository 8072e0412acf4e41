// SPDX-License-Identifier: GPL-3.0-or-later
#include "support/ArduinoTree.h"

#include <sys/stat.h>

#include <filesystem>

#include "support/TempDir.h"

namespace fs = std::filesystem;

namespace {

// An AVR core's own libraries in the folder.
void CoreLibraries(const std::string& core) {
    WriteFile(core + "/libraries/Wire/src/Wire.h", "// Wire\n");
    WriteFile(core + "/libraries/EEPROM/src/EEPROM.h", "// EEPROM\n");
    WriteFile(core + "/platform.txt", "name=Arduino AVR Boards\n");
}

}  // namespace

// Makes only the folders for the search path, the sketchbook libraries and the IDE. The data
// folder gets its content from the methods that install into it, so a fresh tree has no core and
// no tools.
ArduinoTree::ArduinoTree(std::string root) : root_(std::move(root)) {
    fs::create_directories(bin());
    fs::create_directories(libraries());
    fs::create_directories(ideFolder());
}

std::string ArduinoTree::Script(const std::string& path, std::string_view body) {
    // The interpreter line and the execute permission set next let the program under test start
    // the file like a real tool.
    WriteFile(path, "#!/bin/sh\n" + std::string(body));
    ::chmod(path.c_str(), 0755);
    return path;
}

std::string ArduinoTree::OnPath(const std::string& name, std::string_view body) {
    const std::string path = Script(bin() + "/" + name, body);
    onPath_[name] = path;
    return path;
}

// Nothing is entered in onPath_, so this IDE can be found only by looking in its folder.
std::string ArduinoTree::Ide1InIdeFolder() {
    const std::string ide = ideFolder();
    WriteFile(ide + "/lib/version.txt", "1.8.19\n");
    CoreLibraries(ide + "/hardware/arduino/avr");
    Script(ide + "/hardware/tools/avr/bin/avrdude", AvrdudeBody("6.3-20190619"));
    WriteFile(ide + "/hardware/tools/avr/etc/avrdude.conf", "# avrdude.conf\n");
    return Script(ide + "/arduino", "exit 0\n");
}

// Unlike the IDE folder variant this one brings no avrdude, and its version carries the package
// suffix "+dfsg1-2".
std::string ArduinoTree::Ide1Debian() {
    const std::string share = root_ + "/usr/share/arduino";
    WriteFile(share + "/lib/version.txt", "1.8.19+dfsg1-2\n");
    CoreLibraries(share + "/hardware/arduino/avr");
    const std::string program = Script(root_ + "/usr/bin/arduino", "exit 0\n");
    // The program lies outside bin(), so this entry alone puts it on the search path.
    onPath_["arduino"] = program;
    return program;
}

// The version appears in the file name only: "2.3.2" gives arduino-ide_2.3.2_Linux_64bit.AppImage,
// and the script itself prints nothing.
std::string ArduinoTree::Ide2AppImage(const std::string& version) {
    return Script(ideFolder() + "/arduino-ide_" + version + "_Linux_64bit.AppImage", "exit 0\n");
}

std::string ArduinoTree::Ide2Unpacked() {
    const std::string folder = root_ + "/opt/arduino-ide_2.3.2_Linux_64bit";
    Script(folder + "/arduino-ide", "exit 0\n");
    WriteFile(folder + "/resources/app/package.json",
              "{\n  \"name\": \"arduino-ide\",\n  \"version\": \"2.3.2\",\n  \"main\": \"x\"\n}\n");
    Script(folder + "/resources/app/lib/backend/resources/arduino-cli", CliBody(false));
    // The path holds just a link, so package.json and the bundled arduino-cli are reached by
    // resolving it to the folder under opt. Creating the link throws when it already exists, so
    // call this once per tree.
    const std::string link = bin() + "/arduino-ide";
    fs::create_symlink(folder + "/arduino-ide", link);
    onPath_["arduino-ide"] = link;
    return link;
}

std::string ArduinoTree::CliBody(bool withCore) {
    // The script looks at its first argument only: "core" prints the list whatever follows it, and
    // an unknown command exits with 1.
    std::string body =
        "case \"$1\" in\n"
        "version) echo 'arduino-cli  Version: 0.35.3 Commit: 95cfd654 Date: "
        "2024-02-19T13:24:24Z' ;;\n"
        "core)\n";
    // Both variants end with ";;", which closes the "core)" branch before the catch-all is
    // appended.
    body += withCore ? "  echo 'ID          Installed Latest Name'\n"
                       "  echo 'arduino:avr 1.8.6     1.8.6  Arduino AVR Boards' ;;\n"
                     : "  echo 'No platforms installed.' ;;\n";
    body += "*) exit 1 ;;\nesac\n";
    return body;
}

std::string ArduinoTree::CliOnPath(bool withCore) {
    if (withCore) {
        // The default version, 1.8.6, is the one CliBody lists, so the answer and the folder
        // agree.
        CoreInData();
    }
    return OnPath("arduino-cli", CliBody(withCore));
}

std::string ArduinoTree::CliInLocalBin(bool withCore) {
    if (withCore) {
        CoreInData();
    }
    // Left out of onPath_, so a search by name does not find it.
    return Script(home() + "/.local/bin/arduino-cli", CliBody(withCore));
}

std::string ArduinoTree::CoreInData(const std::string& version) {
    const std::string core = data() + "/packages/arduino/hardware/avr/" + version;
    CoreLibraries(core);
    return core;
}

std::string ArduinoTree::AvrdudeBody(const std::string& version) {
    // Both lines go to standard error, so a caller that reads only standard output sees nothing.
    // The arguments are ignored.
    return "echo 'Usage: avrdude [options]' >&2\n"
           "echo 'avrdude version " +
           version + ", URL: <https://github.com/avrdudes/avrdude/>' >&2\n";
}

std::string ArduinoTree::AvrdudeOnPath() {
    return OnPath("avrdude", AvrdudeBody());
}

std::string ArduinoTree::AvrdudeInData(const std::string& version, bool withConfig) {
    const std::string folder = data() + "/packages/arduino/tools/avrdude/" + version;
    if (withConfig) {
        WriteFile(folder + "/etc/avrdude.conf", "# avrdude.conf\n");
    }
    return Script(folder + "/bin/avrdude", AvrdudeBody(version));
}

// With inSrc, folder "A" and header "B.h" give libraries/A/src/B.h. An empty header list creates
// nothing.
void ArduinoTree::Library(const std::string& folder, const std::vector<std::string>& headers,
                          bool inSrc) {
    for (const std::string& header : headers) {
        const std::string path = libraries() + "/" + folder + (inSrc ? "/src/" : "/") + header;
        // A header written earlier by TidewardenLibrary thus keeps its version define.
        if (!fs::exists(path)) {
            WriteFile(path, "#pragma once\n");
        }
    }
}

void ArduinoTree::TidewardenLibrary(const std::string& version) {
    WriteFile(
        libraries() + "/Tidewarden/Tidewarden.h",
        version.empty() ? "#pragma once\n" : "#define Tidewarden_Version \"" + version + "\"\n");
}
