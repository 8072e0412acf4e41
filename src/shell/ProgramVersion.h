// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <string>

// The program's version: four numbers joined by dots.
std::string ProgramVersion();
