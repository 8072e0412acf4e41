// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <string>

// Whether this user can keep files in a folder.
struct FolderAccess {
    enum class State {
        Writable,     // the folder is there and can be written
        Creatable,    // it is not there yet and can be made
        NotWritable,  // blocker cannot be written, or is no folder
    };

    State state = State::NotWritable;
    std::string blocker;  // with NotWritable: the path that stands in the way
    std::string reason;   // with NotWritable: why
};

// Where the key of the stored secrets is kept, and whether it can be had now.
struct KeyringState {
    enum class State {
        ServiceWithKey,   // the Secret Service answers and holds the key
        ServiceNoKeyYet,  // it answers; the key is made when a secret is first saved
        ServiceLocked,    // it is there but locked, refused the key or did not hand it over in time
        ServiceSilent,    // the session bus did not answer in time
        KeyFile,          // no Secret Service: the key file is in use
        KeyFileNotYet,    // no Secret Service: the key file is made when a secret is first saved
        KeyFileBroken,    // no Secret Service, and the key file cannot be used
    };

    State state = State::ServiceSilent;
    std::string keyFile;  // the key file's path
};

// What the setup check asks of the system without changing anything and
// without asking the user for anything.
class SystemChecks {
public:
    virtual ~SystemChecks() = default;

    // Whether files can be written into the folder, or it can be made.
    virtual FolderAccess Folder(const std::string& folder) = 0;

    // Where the secrets' key is, without unlocking or prompting.
    virtual KeyringState Keyring() = 0;
};
