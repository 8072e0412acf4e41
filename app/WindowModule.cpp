#include "WindowModule.h"

#include <dlfcn.h>

WindowModule::WindowModule() {
    // Found through the program's run path: its own folder in the build tree,
    // its library folder once installed.
    void* module = ::dlopen("twgen-window.so", RTLD_LAZY | RTLD_LOCAL);
    if (!module) {
        error_ = ::dlerror();
        return;
    }
    displayConfigured_ =
        reinterpret_cast<decltype(displayConfigured_)>(::dlsym(module, "twgen_display_configured"));
    auto* run = reinterpret_cast<decltype(run_)>(::dlsym(module, "twgen_run_window"));
    if (!displayConfigured_ || !run) {
        error_ = "twgen-window.so is not the window module of this program";
        return;
    }
    run_ = run;
}
