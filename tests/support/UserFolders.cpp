// SPDX-License-Identifier: GPL-3.0-or-later
#include "support/UserFolders.h"

#include <stdlib.h>
#include <sys/stat.h>

#include <chrono>
#include <filesystem>
#include <thread>

// Swaps HOME and PATH of the whole process for folders under a temporary root, remembering the old
// values for the destructor.
UserFolders::UserFolders()
    : oldHome_(std::getenv("HOME") ? std::getenv("HOME") : ""),
      oldPath_(std::getenv("PATH") ? std::getenv("PATH") : "") {
    std::filesystem::create_directories(home());
    std::filesystem::create_directories(bin());
    setenv("HOME", home().c_str(), 1);
    setenv("PATH", bin().c_str(), 1);
}

UserFolders::~UserFolders() {
    setenv("HOME", oldHome_.c_str(), 1);
    setenv("PATH", oldPath_.c_str(), 1);
}

void UserFolders::WriteIdeStandIn(const std::string& folder, const std::string& record,
                                  const std::string& name) {
    const std::string script = folder + "/" + name;
    // The record is written under a .part name and then moved, so WaitForFile cannot read half of
    // it. /bin/mv is given in full because PATH may hold just the fresh bin folder.
    WriteFile(script, "#!/bin/sh\n{ pwd; for a in \"$@\"; do printf '%s\\n' \"$a\"; done; } > '" +
                          record + ".part' && /bin/mv '" + record + ".part' '" + record + "'\n");
    ::chmod(script.c_str(), 0755);
}

std::string WaitForFile(const std::string& path) {
    // 1000 rounds of 10 ms make the ten seconds; after them the read is tried anyway.
    for (int i = 0; i < 1000 && !std::filesystem::exists(path); ++i) {
        std::this_thread::sleep_for(std::chrono::milliseconds(10));
    }
    return ReadFile(path);
}
