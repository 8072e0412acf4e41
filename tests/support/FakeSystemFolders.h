// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <map>
#include <optional>
#include <string>
#include <string_view>

#include "shell/SystemFolders.h"

// Known folders and programs as a test sets them; nothing is created.
class FakeSystemFolders : public SystemFolders {
public:
    std::optional<std::string> ProgramFiles() override { return programFiles; }
    std::optional<std::string> Documents() override { return documents; }
    std::optional<std::string> Home() override { return home; }
    std::optional<std::string> FindProgram(std::string_view name) override {
        const auto found = programs.find(name);
        return found == programs.end() ? std::nullopt : std::optional(found->second);
    }
    std::string SelfExecutable() override { return self; }

    std::optional<std::string> programFiles;
    std::optional<std::string> documents;
    std::optional<std::string> home;
    std::map<std::string, std::string, std::less<>>
        programs;  // name -> full path on the search path
    std::string self = "/usr/bin/twgen";
};
