// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <string>

#include "platform/SecretKey.h"

// The private key file (0600): a magic, a format version, then the key.

enum class KeyFileState {
    Read,
    Missing,
    Foreign,     // readable, but not a key of this program: another file, a damaged key
    Unreadable,  // not a regular file, or reading it failed
};

KeyFileState ReadKeyFile(const std::string& path, SecretKey& key);

// Makes a new random key file (and its folder). It is written in full under a
// temporary name and then linked into place, so a second instance never reads
// half a key; when one got there first, its key is used.
bool CreateKeyFile(const std::string& path, SecretKey& key);
