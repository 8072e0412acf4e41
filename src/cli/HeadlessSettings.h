// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <ostream>
#include <string_view>

class Clock;
class FileReplacer;
class Prompter;
class SettingsStore;
class SystemFolders;

// `twgen --export-settings FILE|-`: the saved settings but the protected
// values, as JSON into the file or on out for "-"; nothing when the settings
// file cannot be read. The exit status: 0 when written, 1 when not.
int RunSettingsExport(std::string_view file, SettingsStore& store, FileReplacer& files,
                      Prompter& prompter, std::ostream& out);

// `twgen --import-settings FILE`: checks the file and saves its values in one
// batch without asking; the changes and every refusal through the prompter.
// Changed features are written into the features header of the libraries
// folder, as the Features tab's Save writes it. The exit status: 0 when
// imported (the header too) or nothing changes, 1 when not.
int RunSettingsImport(std::string_view file, SettingsStore& store, Prompter& prompter,
                      SystemFolders& folders, Clock& clock, FileReplacer& files);
