// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <functional>
#include <map>
#include <string>
#include <string_view>
#include <vector>

// A made-up Arduino installation in a folder, for the tool discovery and the
// setup check: a home (~/.local/bin, ~/.arduino15, the sketchbook ~/Arduino
// and the IDE folder ~/.local/opt/Tidewarden Controller), a bin folder that
// stands for the search path, and stand-in tools (shell scripts) that answer
// as the real ones do. Nothing here is a real tool.
class ArduinoTree {
public:
    explicit ArduinoTree(std::string root);

    std::string home() const { return root_ + "/home"; }
    std::string bin() const { return root_ + "/bin"; }
    std::string ideFolder() const { return home() + "/.local/opt/Tidewarden Controller"; }
    std::string sketchbook() const { return home() + "/Arduino"; }
    std::string libraries() const { return sketchbook() + "/libraries"; }
    std::string data() const { return home() + "/.arduino15"; }
    std::string root() const { return root_; }

    // The programs on the search path by name (for FakeSystemFolders).
    const std::map<std::string, std::string, std::less<>>& onPath() const { return onPath_; }

    // An executable shell script with the body; its path.
    static std::string Script(const std::string& path, std::string_view body);

    // A stand-in on the search path.
    std::string OnPath(const std::string& name, std::string_view body);

    // The Arduino IDE 1.x unpacked in the IDE folder: its launcher, its
    // lib/version.txt, its AVR core with Wire and EEPROM, its own avrdude.
    std::string Ide1InIdeFolder();
    // Debian's arduino package under root/usr: /usr/bin/arduino on the path,
    // the IDE in /usr/share/arduino with its AVR core.
    std::string Ide1Debian();
    // The Arduino IDE 2's AppImage in the IDE folder.
    std::string Ide2AppImage(const std::string& version = "2.3.2");
    // The Arduino IDE 2 unpacked under root/opt, linked from the search
    // path, with the arduino-cli it brings.
    std::string Ide2Unpacked();

    // arduino-cli answering `version` and `core list` (with or without the
    // AVR core, which is also installed in the data folder).
    static std::string CliBody(bool withCore);
    std::string CliOnPath(bool withCore);
    std::string CliInLocalBin(bool withCore);
    // The AVR core in the data folder, with Wire and EEPROM.
    std::string CoreInData(const std::string& version = "1.8.6");

    // avrdude answering -? with its usage and version.
    static std::string AvrdudeBody(const std::string& version = "7.1");
    std::string AvrdudeOnPath();
    // avrdude as arduino-cli installs it, with or without its avrdude.conf.
    std::string AvrdudeInData(const std::string& version, bool withConfig = true);

    // A library folder in the sketchbook holding the headers (in src/ when
    // told); a header already there is kept.
    void Library(const std::string& folder, const std::vector<std::string>& headers,
                 bool inSrc = false);
    // The Tidewarden library's main header with the version define (none: no define).
    void TidewardenLibrary(const std::string& version);

private:
    std::string root_;
    std::map<std::string, std::string, std::less<>> onPath_;
};
