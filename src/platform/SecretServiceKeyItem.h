// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <memory>

#include "platform/SecretServiceLink.h"

// The key's item in the Secret Service (see SecretServiceLink), through the
// module loaded at the first call. A module that cannot be loaded leaves the
// service unanswered, never taken for absent.
class SecretServiceKeyItem {
public:
    using Deadline = SecretServiceLink::Deadline;
    using Presence = SecretServiceLink::Presence;
    using Lookup = SecretServiceLink::Lookup;

    SecretServiceKeyItem() = default;
    SecretServiceKeyItem(const SecretServiceKeyItem&) = delete;
    SecretServiceKeyItem& operator=(const SecretServiceKeyItem&) = delete;

    Presence Probe(Deadline deadline);
    // Call after Probe found the service running.
    Lookup Read(SecretKey& key, Deadline deadline);
    bool Write(const SecretKey& key, Deadline deadline);

private:
    // The module's link, loaded at the first call; null when it cannot be.
    SecretServiceLink* Link();

    std::unique_ptr<SecretServiceLink> link_;
    bool loaded_ = false;
};
