// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include "shell/TemporaryFolders.h"

// Private work folders under $TMPDIR (else /tmp), made with mkdtemp, so each
// is new, the user's alone (mode 0700) and never one that was there before.
class PosixTemporaryFolders : public TemporaryFolders {
public:
    std::optional<std::string> MakePrivate(std::string& reason) override;
    std::optional<std::vector<std::string>> Files(const std::string& folder) override;
    void Remove(const std::string& folder) override;
};
