// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <string>

// Gives the test run a home, configuration folder, runtime folder and empty
// program search path of its own under a fresh temporary root, with no session
// bus, so no test ever touches the real user's files or session. Returns the
// root, or an empty text when it cannot be made.
std::string MakeTestRoot();

// Removes the root and all that the run left in it.
void RemoveTestRoot(const std::string& root);
