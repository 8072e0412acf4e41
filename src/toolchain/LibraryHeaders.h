// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <optional>
#include <string>
#include <string_view>
#include <vector>

struct ArduinoPaths;
struct ArduinoTools;

// The folders the Arduino build takes a sketch's libraries from, in the order
// it looks: the sketchbook's libraries folder, the IDE 1.x's libraries, the
// data folder's (~/.arduino15/libraries), then the AVR core's own (those of
// the IDE 1.x's hardware/arduino/avr and of the newest core in the data folder).
std::vector<std::string> LibraryRoots(const ArduinoPaths& paths, const ArduinoTools& tools);

// The AVR core folders of the tools found: the IDE 1.x's and the data folder's.
std::vector<std::string> AvrCoreFolders(const ArduinoTools& tools);

// Why a folder of libraries cannot be looked in; empty when it can.
// "does not exist", "is a file, not a folder", "is a symbolic link to
// nothing", "is a loop of symbolic links", "cannot be read (Permission denied)".
std::string LibrariesFolderProblem(const std::string& folder);

// Where a header was found: the library folder that holds it, at its top or
// in its src/ folder.
struct HeaderPlace {
    std::string library;  // the library's folder
    std::string path;     // the header's full path
};

// The library folders of the roots, scanned once, to look headers up in.
class LibraryIndex {
public:
    explicit LibraryIndex(const std::vector<std::string>& roots);

    // The first library (in the roots' order, then by name) holding the
    // header; nothing when none does.
    std::optional<HeaderPlace> Find(std::string_view header) const;

private:
    std::vector<std::string> libraries_;
};

// Whether the header is one the compiler brings with it (avr/..., util/...,
// compat/...), so that no library holds it.
bool IsCompilerHeader(std::string_view header);

// Whether the header is that of a library the AVR core brings with it
// (EEPROM.h, Wire.h, SPI.h, SoftwareSerial.h, HID.h).
bool IsCoreLibraryHeader(std::string_view header);

// The library folder a missing header would be in: its name without ".h"
// (Tidewarden.h in Tidewarden/, OneWire.h in OneWire/).
std::string LibraryFolderFor(std::string_view header);
