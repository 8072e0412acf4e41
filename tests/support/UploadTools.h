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
