// SPDX-License-Identifier: GPL-3.0-or-later
#include "platform/ProgramModule.h"

#include <dlfcn.h>

#include <filesystem>
#include <system_error>

namespace fs = std::filesystem;

// Finds a shared object by trying two paths worked out from the running program's own location,
// then the bare name through the system's search. The first path that exists decides: if loading
// it fails, the caller gets null and the loader's reason, and no later place is tried. Symbols
// stay local, so callers reach them with dlsym on the returned handle.
void* LoadProgramModule(const std::string& name, std::string& error) {
    std::error_code failed;
    const fs::path folder = fs::read_symlink("/proc/self/exe", failed).parent_path();
    // By path, as a loader under a sanitizer no longer searches the program's
    // run path.
    for (const fs::path& place :
         {folder / name, (folder / TWGEN_INSTALLED_MODULE_FOLDER / name).lexically_normal()}) {
        if (fs::exists(place, failed)) {
            void* module = ::dlopen(place.c_str(), RTLD_LAZY | RTLD_LOCAL);
            if (!module) {
                error = ::dlerror();
            }
            return module;
        }
    }
    void* module = ::dlopen(name.c_str(), RTLD_LAZY | RTLD_LOCAL);
    if (!module) {
        error = ::dlerror();
    }
    return module;
}
