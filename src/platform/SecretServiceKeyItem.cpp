// SPDX-License-Identifier: GPL-3.0-or-later
#include "platform/SecretServiceKeyItem.h"

#include <dlfcn.h>

#include <string>

#include "platform/ProgramModule.h"

// Forwards each call to a link object that a separately loaded module provides, and chooses the
// answer when there is no link. Those answers are Unanswered, Refused and false, so a missing
// module never looks like a service without a key.
SecretServiceKeyItem::Presence SecretServiceKeyItem::Probe(Deadline deadline) {
    SecretServiceLink* link = Link();
    return link ? link->Probe(deadline) : Presence::Unanswered;
}

SecretServiceKeyItem::Lookup SecretServiceKeyItem::Read(SecretKey& key, Deadline deadline) {
    SecretServiceLink* link = Link();
    return link ? link->Read(key, deadline) : Lookup::Refused;
}

bool SecretServiceKeyItem::Write(const SecretKey& key, Deadline deadline) {
    SecretServiceLink* link = Link();
    return link && link->Write(key, deadline);
}

SecretServiceLink* SecretServiceKeyItem::Link() {
    if (!loaded_) {
        // Set before the attempt, so a failed load is not repeated at every call.
        loaded_ = true;
        std::string error;
        if (void* module = LoadProgramModule(TWGEN_SECRET_SERVICE_MODULE, error)) {
            using Entry = decltype(&twgen_secret_service_link);
            if (const auto entry =
                    reinterpret_cast<Entry>(::dlsym(module, "twgen_secret_service_link"))) {
                // The link's code lives in the module, which is why the handle is not closed here.
                link_.reset(entry());
            }
        }
    }
    return link_.get();
}
