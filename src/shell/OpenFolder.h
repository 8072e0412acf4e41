// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <string>
#include <string_view>

class ProcessLauncher;
class Prompter;
class SystemFolders;

// The desktop's handler of folders and files, found on the search path.
inline constexpr std::string_view kDesktopOpener = "xdg-open";

// Opens the folder in the user's file manager through the desktop's default
// handler, started from an argument vector and not waited for; tells the
// user when that cannot be done. True when it was started.
bool OpenFolder(const std::string& folder, SystemFolders& folders, ProcessLauncher& launcher,
                Prompter& prompter);
