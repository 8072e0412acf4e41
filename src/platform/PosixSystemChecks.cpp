// SPDX-License-Identifier: GPL-3.0-or-later
#include "platform/PosixSystemChecks.h"

#include <unistd.h>

#include <cerrno>
#include <cstring>
#include <filesystem>

#include "platform/KeyFile.h"
#include "platform/SecretKey.h"

namespace fs = std::filesystem;

namespace {

using Presence = SecretServiceKeyItem::Presence;
using Lookup = SecretServiceKeyItem::Lookup;

// Answers where files can go and where the sealing key is kept, by looking only. Folder climbs
// from the asked path to the nearest part that exists and lets WritableFolder judge it; a refusal
// comes back through Blocked, naming the part in the way. Keyring probes the Secret Service first
// and reads the key file when no service runs or the service yields no key of this program. A
// silent service ends the question there, since a key may lie behind it.
FolderAccess Blocked(const fs::path& blocker, std::string reason) {
    return {FolderAccess::State::NotWritable, blocker.string(), std::move(reason)};
}

std::string ErrorText(int error) {
    // This is the GNU strerror_r, which may return a fixed text and leave the buffer unused, so
    // the returned pointer is what counts. The string copies it before the buffer goes.
    char buffer[256];
    return ::strerror_r(error, buffer, sizeof buffer);
}

// Whether files can be made in the existing path, as a folder.
FolderAccess WritableFolder(const fs::path& path, FolderAccess::State whenWritable) {
    std::error_code error;
    if (!fs::is_directory(path, error)) {
        return Blocked(path, "it is not a folder");
    }
    // Making an entry in a folder takes both write and search permission. The error text is taken
    // from errno at once, before another call can change it.
    if (::access(path.c_str(), W_OK | X_OK) != 0) {
        return Blocked(path, ErrorText(errno));
    }
    return {whenWritable, {}, {}};
}

}  // namespace

PosixSystemChecks::PosixSystemChecks(std::string keyPath, std::chrono::milliseconds timeout)
    : keyPath_(std::move(keyPath)), timeout_(timeout) {}

FolderAccess PosixSystemChecks::Folder(const std::string& folder) {
    // The nearest part of the path that is there decides.
    fs::path path = fs::absolute(folder);
    bool missing = false;
    for (;;) {
        std::error_code error;
        // An error is treated like a missing part, and the climb goes on to the part that caused
        // it. For /etc/passwd/x it reaches /etc/passwd, which exists and is reported as no folder.
        const fs::file_status status = fs::symlink_status(path, error);
        // A path below a loop of links or a link to nothing cannot even be looked at.
        if (!error && status.type() != fs::file_type::not_found) {
            std::error_code followed;
            if (fs::is_symlink(status) && !fs::exists(path, followed)) {
                return Blocked(path, followed == std::errc::too_many_symbolic_link_levels
                                         ? "a loop of symbolic links"
                                         : "a symbolic link to nothing");
            }
            // With only /srv there, /srv/a/b climbs twice and gives Creatable if /srv is writable;
            // /srv itself gives Writable.
            return WritableFolder(
                path, missing ? FolderAccess::State::Creatable : FolderAccess::State::Writable);
        }
        // The root is its own parent, so without the second test the loop would never end.
        if (!path.has_parent_path() || path.parent_path() == path) {
            return Blocked(path, "no part of the path exists");
        }
        missing = true;
        path = path.parent_path();
    }
}

KeyringState PosixSystemChecks::Keyring() {
    // One deadline covers both calls: if Probe uses 1000 of 3000 ms, Read has 2000 left.
    const auto deadline = std::chrono::steady_clock::now() + timeout_;
    KeyringState state;
    state.keyFile = keyPath_;
    switch (service_.Probe(deadline)) {
        case Presence::Unanswered:
            state.state = KeyringState::State::ServiceSilent;
            return state;
        case Presence::Absent: {
            SecretKey key;
            switch (ReadKeyFile(keyPath_, key)) {
                case KeyFileState::Read:
                    state.state = KeyringState::State::KeyFile;
                    break;
                case KeyFileState::Missing:
                    state.state = KeyringState::State::KeyFileNotYet;
                    break;
                case KeyFileState::Foreign:
                case KeyFileState::Unreadable:
                    state.state = KeyringState::State::KeyFileBroken;
                    break;
            }
            return state;
        }
        case Presence::Running:
            break;
    }
    SecretKey key;
    switch (service_.Read(key, deadline)) {
        case Lookup::Found:
            state.state = KeyringState::State::ServiceWithKey;
            break;
        case Lookup::None:
        case Lookup::Foreign: {
            // A key made while no Secret Service ran serves until it is moved.
            SecretKey inFile;
            // Only a key that was really read counts here; a missing, foreign or unreadable file
            // leaves the answer at ServiceNoKeyYet, not KeyFileBroken.
            state.state = ReadKeyFile(keyPath_, inFile) == KeyFileState::Read
                              ? KeyringState::State::KeyFile
                              : KeyringState::State::ServiceNoKeyYet;
            break;
        }
        case Lookup::Refused:
            state.state = KeyringState::State::ServiceLocked;
            break;
    }
    return state;
}
