// SPDX-License-Identifier: GPL-3.0-or-later
#include <algorithm>

#include <gtest/gtest.h>

#include "credentials/WifiCredentials.h"
#include "platform/JsonSettingsStore.h"
#include "platform/SodiumSecretProtector.h"
#include "support/CrlfText.h"
#include "support/MappedAtExit.h"
#include "support/TwgenHome.h"

namespace {

// Runs the real program and looks at which files it had mapped, to prove that the secret module
// and libsodium come in only for a sealed value. Each case fills a store in a home of its own,
// then starts the program there as a separate process. The separate process matters, because the
// test uses SodiumSecretProtector itself and its own mappings would prove nothing. Maps matches a
// part of a path, so a library is found whatever its folder or version suffix.
bool Maps(const MappedRun& run, std::string_view library) {
    return std::ranges::any_of(run.files, [&](const std::string& file) {
        return file.find(library) != std::string::npos;
    });
}

// libsodium, in its module, is loaded by a headless run only when a secret is
// opened: never for a store whose values are all plain.
TEST(SecretLibrary, LoadedOnlyWhenASecretIsOpened) {
    // The flag sealed is both the set-up and the expected answer: the libraries must be mapped
    // when it is true and absent when it is false.
    const struct {
        const char* what;
        bool sealed;
    } cases[] = {{"no protected value", false}, {"a sealed Wifi password", true}};
    for (const auto& c : cases) {
        const TwgenHome home;
        {
            // The enclosing block ends the store's life before the program is started on the same
            // path.
            JsonSettingsStore store(home.StorePath());
            store.WriteInt("Main Relay", "Port4", 346);
            store.WriteString("WifiPassword", "username", "admin");
            if (c.sealed) {
                SodiumSecretProtector secrets(home / ".config/Brackwater/TWGen.key");
                // The extra parentheses are needed: the preprocessor does not treat braces as
                // grouping, so the comma between the two texts would split the macro's arguments.
                ASSERT_EQ((WifiCredentials{"admin", "s3cret"}.Store(store, secrets)),
                          SecretStatus::Done);
            } else {
                // As an older store kept it.
                store.WriteString("WifiPassword", "password", "s3cret");
            }
        }
        // Both cases get the same header, which leaves the form of the stored password as the only
        // difference between them.
        WriteFile(home / "Arduino/libraries/Tidewarden_Features/Tidewarden_Features.h",
                  Crlf("#define wifi\n"));
        // HOME and XDG_CONFIG_HOME lead the program to this case's home, with the .config folder
        // in which the key was written above.
        const MappedRun run = RunProgramMapped(TWGEN_EXECUTABLE, {"--generate", "controller"},
                                               {{"HOME", home.path()},
                                                {"XDG_CONFIG_HOME", home / ".config"},
                                                {"PATH", home / "bin"},
                                                {"DBUS_SESSION_BUS_ADDRESS", ""},
                                                // The leak check at exit cannot run traced.
                                                {"ASAN_OPTIONS", "detect_leaks=0"}});
        ASSERT_EQ(run.result.status, 0) << c.what << ": " << run.result.err;
        // A control for the two checks below: with an empty map, the case that expects no library
        // would pass without having shown anything.
        ASSERT_TRUE(Maps(run, "libc.so")) << c.what << ": the map was read";
        EXPECT_EQ(Maps(run, "/libsodium.so"), c.sealed) << c.what;
        EXPECT_EQ(Maps(run, "/twgen-secret-box.so"), c.sealed) << c.what;
    }
}

}  // namespace
