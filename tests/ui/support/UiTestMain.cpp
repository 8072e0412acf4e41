// SPDX-License-Identifier: GPL-3.0-or-later
#include "UiTestMain.h"

#include <stdlib.h>

#include <cstdio>
#include <string>

#include "support/TestFailure.h"
#include "support/TestRoot.h"

// Sets up and removes the surroundings of a window test, ending the process when no root can be
// made.
std::string PrepareUiTestRun() {
    const std::string root = MakeTestRoot();
    if (root.empty()) {
        std::perror("mkdtemp");
        std::exit(1);
    }
    // Must precede the QApplication, which picks its platform when constructed; the 0 keeps a
    // value already set.
    setenv("QT_QPA_PLATFORM", "offscreen", 0);
    SetTestFailureReporter(
        [](const std::string& message) { QTest::qFail(message.c_str(), __FILE__, __LINE__); });
    return root;
}

void RemoveUiTestRoot(const std::string& root) {
    RemoveTestRoot(root);
}
