// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <QApplication>
#include <QTest>

// Prepares a window test run: a home, configuration folder, runtime folder and
// program search path of its own under a fresh temporary root and no session
// bus (so no test touches the real user's files or session), the offscreen platform unless one is
// set, and test-double failures reported to Qt Test. Returns the root; RemoveUiTestRoot ends it.
std::string PrepareUiTestRun();
void RemoveUiTestRoot(const std::string& root);

// The main() of a window test executable running the Qt Test class Suite.
#define TWGEN_UI_TEST_MAIN(Suite)                      \
    int main(int argc, char** argv) {                  \
        const std::string root = PrepareUiTestRun();   \
        int result = 1;                                \
        {                                              \
            QApplication app(argc, argv);              \
            Suite suite;                               \
            result = QTest::qExec(&suite, argc, argv); \
        }                                              \
        RemoveUiTestRoot(root);                        \
        return result;                                 \
    }
