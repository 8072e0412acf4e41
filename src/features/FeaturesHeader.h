// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <string>
#include <string_view>

#include "shell/GeneratedFile.h"

class Clock;
class FeatureSet;
class Prompter;

inline constexpr std::string_view kFeaturesFolderName = "Tidewarden_Features";
inline constexpr std::string_view kFeaturesFileName = "Tidewarden_Features.h";
inline constexpr std::string_view kFeaturesHeaderFailure =
    "Unable to generate Tidewarden_Features.h:\n\n";

// librariesFolder/Tidewarden_Features/Tidewarden_Features.h
std::string FeaturesHeaderPath(std::string_view librariesFolder);

// The question put before carried-through defines are written again.
std::string KeepUnrecognizedQuestion(std::string_view unrecognizedDefines);

// Writes the library's features header into its folder in the libraries
// folder: banner, comment block, guard, the define list, the carried-through
// defines when the user keeps them (answering No forgets them), and the end of
// the guard. Not written after the failure has been shown; what was written
// stays. Into memory (a preview) the carried-through defines are kept without
// asking.
WrittenFile WriteFeaturesHeader(FeatureSet& features, std::string_view librariesFolder,
                                Clock& clock, Prompter& prompter, FileDestination destination);

// Applies a header's defines to the set, which is first cleared for import.
// False, with the set unchanged, when the text is empty.
bool ApplyFeaturesHeader(FeatureSet& features, std::string_view content);

// ApplyFeaturesHeader on the file's bytes; false, with the set unchanged, when
// the file cannot be read or is empty. Shows nothing.
bool ReadFeaturesHeader(FeatureSet& features, std::string_view path);
