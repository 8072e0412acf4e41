// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <chrono>

class SecretKey;

// The key's item in the Secret Service on the session bus, as the module that
// reaches it through libsecret (twgen-secret-service.so) answers for it. The
// module is loaded only when a key is first needed, so that a run that seals
// or opens no secret never loads libsecret and GLib. Every call ends by its
// deadline: one still running then is cancelled and counts as not answered.
// Nothing here unlocks a collection or shows a prompt.
class SecretServiceLink {
public:
    using Deadline = std::chrono::steady_clock::time_point;

    virtual ~SecretServiceLink() = default;

    enum class Presence {
        Running,     // the Secret Service's name has an owner on the session bus
        Absent,      // no session bus to connect to, or no Secret Service on it
        Unanswered,  // the bus failed or did not answer in time
    };
    virtual Presence Probe(Deadline deadline) = 0;

    enum class Lookup {
        Found,
        None,     // no such item
        Foreign,  // the item holds no key of this program
        Refused,  // locked, refused, failed or not answered in time
    };
    // Call after Probe found the service running.
    virtual Lookup Read(SecretKey& key, Deadline deadline) = 0;

    // Stores the key in the default collection, in place of any item there.
    // False when the collection is locked, missing or the store was refused.
    virtual bool Write(const SecretKey& key, Deadline deadline) = 0;
};

// The module's entry point: a new link, which the caller owns.
extern "C" SecretServiceLink* twgen_secret_service_link();
