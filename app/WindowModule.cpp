// SPDX-License-Identifier: GPL-3.0-or-later
#include "WindowModule.h"

#include <dlfcn.h>

#include "platform/ProgramModule.h"

// Loads the window module and looks up its two entry points; run_, which loaded() tests, is set
// last, so a module lacking either symbol counts as not loaded and leaves its reason in error_.
WindowModule::WindowModule() {
    void* module = LoadProgramModule(TWGEN_WINDOW_MODULE, error_);
    if (!module) {
        return;
    }
    displayConfigured_ =
        reinterpret_cast<decltype(displayConfigured_)>(::dlsym(module, "twgen_display_configured"));
    auto* run = reinterpret_cast<decltype(run_)>(::dlsym(module, "twgen_run_window"));
    if (!displayConfigured_ || !run) {
        error_ = std::string(TWGEN_WINDOW_MODULE) + " is not the window module of this program";
        return;
    }
    run_ = run;
}
