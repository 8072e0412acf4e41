// SPDX-License-Identifier: GPL-3.0-or-later
#include <gtest/gtest.h>

#include "support/TestRoot.h"

// Every test binary runs in a test root of its own.
int main(int argc, char** argv) {
    const std::string root = MakeTestRoot();
    if (root.empty()) {
        return 1;
    }
    ::testing::InitGoogleTest(&argc, argv);
    const int result = RUN_ALL_TESTS();
    RemoveTestRoot(root);
    return result;
}
