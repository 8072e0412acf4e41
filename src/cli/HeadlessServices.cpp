// SPDX-License-Identifier: GPL-3.0-or-later
#include "cli/HeadlessServices.h"

HeadlessServices::HeadlessServices(Services& program)
    : services_{program.store,   program.prompter, program.clock,    launcher_,
                program.folders, program.secrets,  program.serial,   program.files,
                program.runner,  program.checks,   program.temporary} {}

bool HeadlessServices::NoLauncher::Start(const std::string&, const std::vector<std::string>&,
                                         const std::string&) {
    return false;
}
