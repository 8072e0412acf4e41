#include "WindowModule.h"

#include <dlfcn.h>

#include <filesystem>
#include <system_error>
#include <vector>

namespace fs = std::filesystem;

namespace {

// Where the module may be: beside the program (the build tree), then in its
// library folder (installed). Named by path rather than searched for, as a
// loader under a sanitizer no longer searches the program's run path.
std::vector<fs::path> Places() {
    std::error_code error;
    const fs::path folder = fs::read_symlink("/proc/self/exe", error).parent_path();
    return {folder / TWGEN_WINDOW_MODULE,
            (folder / TWGEN_INSTALLED_WINDOW_FOLDER / TWGEN_WINDOW_MODULE).lexically_normal()};
}

}  // namespace

WindowModule::WindowModule() {
    const std::vector<fs::path> places = Places();
    for (const fs::path& place : places) {
        std::error_code error;
        if (!fs::exists(place, error)) {
            continue;
        }
        void* module = ::dlopen(place.c_str(), RTLD_LAZY | RTLD_LOCAL);
        if (!module) {
            error_ = ::dlerror();
            return;
        }
        displayConfigured_ = reinterpret_cast<decltype(displayConfigured_)>(
            ::dlsym(module, "twgen_display_configured"));
        auto* run = reinterpret_cast<decltype(run_)>(::dlsym(module, "twgen_run_window"));
        if (!displayConfigured_ || !run) {
            error_ = place.string() + " is not the window module of this program";
            return;
        }
        run_ = run;
        return;
    }
    error_ = std::string(TWGEN_WINDOW_MODULE) + " is neither in " +
             places.front().parent_path().string() + " nor in " +
             places.back().parent_path().string();
}
