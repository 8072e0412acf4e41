// SPDX-License-Identifier: GPL-3.0-or-later
// Opens arbitrary bytes as a stored protected value, and protects them and
// opens them again: a value opens only in the protected form, and what was
// protected opens as it was.
#include <stdlib.h>

#include <cstdint>
#include <cstdlib>
#include <filesystem>
#include <string>
#include <string_view>

#include "FuzzCheck.h"
#include "platform/SodiumSecretProtector.h"

namespace {

std::string& KeyFolder() {
    static std::string folder;
    return folder;
}

void RemoveKeyFolder() {
    std::error_code error;
    std::filesystem::remove_all(KeyFolder(), error);
}

// One protector for the run, with its key in a folder of its own that goes at exit.
SodiumSecretProtector& Protector() {
    static SodiumSecretProtector* protector = [] {
        KeyFolder() = (std::filesystem::temp_directory_path() / "twgen-fuzz-XXXXXX").string();
        if (!mkdtemp(KeyFolder().data())) {
            std::abort();
        }
        std::atexit(&RemoveKeyFolder);
        return new SodiumSecretProtector(KeyFolder() + "/TWGen.key");
    }();
    return *protector;
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    const std::string_view bytes(reinterpret_cast<const char*>(data), size);
    SodiumSecretProtector& secrets = Protector();
    if (secrets.Unprotect(bytes).status == SecretStatus::Done) {
        Check(secrets.IsProtected(bytes));
    }
    const SecretResult stored = secrets.Protect(bytes);
    Check(stored.status == SecretStatus::Done && secrets.IsProtected(stored.text));
    Check(secrets.Unprotect(stored.text) == SecretResult::Done(std::string(bytes)));
    return 0;
}
