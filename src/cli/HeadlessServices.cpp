// SPDX-License-Identifier: GPL-3.0-or-later
#include "cli/HeadlessServices.h"

// Puts a launcher that refuses each start into the program's services, so callers learn that
// nothing was started.
HeadlessServices::HeadlessServices(Services& program) : services_(program.With(launcher_)) {}

bool HeadlessServices::NoLauncher::Start(const std::string&, const std::vector<std::string>&,
                                         const std::string&) {
    return false;
}
