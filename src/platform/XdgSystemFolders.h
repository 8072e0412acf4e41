// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include "shell/SystemFolders.h"

// The user's folders on a freedesktop system: ~/.local/opt for programs, the
// home folder for the sketchbook, and the PATH search.
class XdgSystemFolders : public SystemFolders {
public:
    std::optional<std::string> ProgramFiles() override;
    std::optional<std::string> Documents() override;
    std::optional<std::string> Home() override;
    std::optional<std::string> FindProgram(std::string_view name) override;
    std::string SelfExecutable() override;
};
