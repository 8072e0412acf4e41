// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <string_view>

class Prompter;
struct PortalCredentials;
struct WifiCredentials;

// Keeps a sketch from going out without the protection the user set: when a
// stored secret the sketch would be written with could not be read, one box
// of the writer's lead text says why: the values whose key the keyring would
// not give now, to be tried again once it is unlocked, and each value that
// cannot be opened with the dialog where it must be set again. portal is
// nullptr when the sketch writes no portal call. True when the sketch may be
// written.
bool CheckSketchSecrets(const WifiCredentials& wifi, const PortalCredentials* portal,
                        std::string_view lead, Prompter& prompter);
