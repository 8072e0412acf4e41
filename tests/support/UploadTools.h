// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <string>

// The tools of the upload tests, found or built with the tests.

// The real avrdude.
std::string AvrdudePath();
// A folder holding only the stand-in arduino-cli (tests/simboard), for PATH.
std::string StandInToolsFolder();
// The application hex the stand-in compiles a controller (or standard
// libraries) sketch to, and a memory sketch to (that one marks the EEPROM).
std::string ControllerSketchHex();
std::string MemorySketchHex();

// Puts into a home what an upload finds there: in home/bin (for PATH) the
// stand-in arduino-cli with an AVR core under home/.arduino15, and avrdude,
// each when asked.
void InstallUploadTools(const std::string& home, bool compiler = true, bool avrdude = true);
