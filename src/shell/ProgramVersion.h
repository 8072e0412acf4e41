#pragma once

#include <string>

// The program's version: four numbers joined by dots.
std::string ProgramVersion();
