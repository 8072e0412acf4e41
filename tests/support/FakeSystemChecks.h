// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <string>
#include <vector>

#include "shell/SystemChecks.h"

// The answers of the setup check's system questions as a test sets them:
// by default a writable folder and no key file yet.
class FakeSystemChecks : public SystemChecks {
public:
    FolderAccess Folder(const std::string& path) override {
        asked.push_back(path);
        return folder;
    }
    KeyringState Keyring() override { return keyring; }

    FolderAccess folder{FolderAccess::State::Writable, {}, {}};
    KeyringState keyring{KeyringState::State::KeyFileNotYet,
                         "/home/user/.config/Brackwater/TWGen.key"};
    std::vector<std::string> asked;
};
