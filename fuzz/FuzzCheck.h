// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <cstdlib>

// Ends the run as a crash, so that the fuzzer keeps the input, when a
// property the fuzzer checks does not hold.
inline void Check(bool condition) {
    if (!condition) {
        std::abort();
    }
}
