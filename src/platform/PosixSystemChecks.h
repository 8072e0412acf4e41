// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <chrono>
#include <string>

#include "platform/SecretServiceKeyItem.h"
#include "shell/SystemChecks.h"

// The setup check's questions on this system: folder access by access(2)
// for the real user, and the keyring as the secrets' key store finds it (the
// Secret Service when one runs on the session bus, else the key file),
// looked at without unlocking, prompting or making anything.
class PosixSystemChecks : public SystemChecks {
public:
    static constexpr std::chrono::milliseconds kDefaultTimeout{3000};

    // keyPath: the key file; timeout: how long the Secret Service may take to answer.
    explicit PosixSystemChecks(std::string keyPath,
                               std::chrono::milliseconds timeout = kDefaultTimeout);

    FolderAccess Folder(const std::string& folder) override;
    KeyringState Keyring() override;

private:
    std::string keyPath_;
    std::chrono::milliseconds timeout_;
    SecretServiceKeyItem service_;
};
