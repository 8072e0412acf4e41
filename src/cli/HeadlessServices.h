// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include "shell/Services.h"

// The services of a headless run: those of the program, except that the IDE
// is never started, whatever a generator asks for. The settings store is the
// program's, opened read-only for the run. Tools the setup check asks run as
// they would in the window.
class HeadlessServices {
public:
    explicit HeadlessServices(Services& program);

    Services& services() { return services_; }

private:
    class NoLauncher : public ProcessLauncher {
    public:
        bool Start(const std::string& program, const std::vector<std::string>& arguments,
                   const std::string& workingFolder) override;
    };

    NoLauncher launcher_;
    Services services_;
};
