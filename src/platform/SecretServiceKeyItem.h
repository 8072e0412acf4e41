#pragma once

#include <chrono>
#include <memory>

#include "platform/SecretKey.h"

// The key's item in the Secret Service on the session bus, reached through
// libsecret. Every call ends by its deadline: one
// still running then is cancelled and counts as not answered. Nothing here
// unlocks a collection or shows a prompt.
class SecretServiceKeyItem {
public:
    using Deadline = std::chrono::steady_clock::time_point;

    SecretServiceKeyItem();
    ~SecretServiceKeyItem();
    SecretServiceKeyItem(const SecretServiceKeyItem&) = delete;
    SecretServiceKeyItem& operator=(const SecretServiceKeyItem&) = delete;

    enum class Presence {
        Running,     // the Secret Service's name has an owner on the session bus
        Absent,      // no session bus to connect to, or no Secret Service on it
        Unanswered,  // the bus failed or did not answer in time
    };
    Presence Probe(Deadline deadline);

    enum class Lookup {
        Found,
        None,     // no such item
        Foreign,  // the item holds no key of this program
        Refused,  // locked, refused, failed or not answered in time
    };
    // Call after Probe found the service running.
    Lookup Read(SecretKey& key, Deadline deadline);

    // Stores the key in the default collection, in place of any item there.
    // False when the collection is locked, missing or the store was refused.
    bool Write(const SecretKey& key, Deadline deadline);

private:
    struct Connection;
    std::unique_ptr<Connection> connection_;
};
