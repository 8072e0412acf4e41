// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <ostream>

#include "shell/SecretProtector.h"

// How a failed expectation shows a protector's result.
inline void PrintTo(const SecretResult& result, std::ostream* out) {
    // Only Done carries a text, quoted so that an empty one shows as Done(""). GoogleTest finds
    // this overload by its name and argument type.
    switch (result.status) {
        case SecretStatus::Done:
            *out << "Done(\"" << result.text << "\")";
            return;
        case SecretStatus::KeyUnavailable:
            *out << "KeyUnavailable";
            return;
        case SecretStatus::Failed:
            *out << "Failed";
            return;
    }
}
