// SPDX-License-Identifier: GPL-3.0-or-later
#include <gtest/gtest.h>

#include "credentials/PortalCredentials.h"
#include "credentials/WifiCredentials.h"
#include "platform/JsonSettingsStore.h"
#include "platform/SodiumSecretProtector.h"
#include "support/TempDir.h"

namespace {

// The settings file and the key file together: a secret never reaches the
// file in clear, even when it replaces plain text left by an older release.
TEST(StoredSecretFile, NeverHoldsTheSecretInClear) {
    TempDir config;
    SodiumSecretProtector secrets(config / "Brackwater/TWGen.key");
    const std::string path = config / "Brackwater/TWGen.json";
    {
        JsonSettingsStore file(path);
        file.WriteString("WifiPassword", "password", "OldPlainWifi");
        file.WriteString("Portal", "key", "OldPlainKey");
        const WifiCredentials wifi = WifiCredentials::Read(file, secrets);
        EXPECT_EQ(wifi.password, "OldPlainWifi");
        ASSERT_EQ((WifiCredentials{"reef", "NewWifiSecret"}.Store(file, secrets)),
                  SecretStatus::Done);
        ASSERT_EQ((PortalCredentials{"reefer", "NewPortalKey"}.Store(file, secrets)),
                  SecretStatus::Done);
    }
    const std::string text = ReadFile(path);
    for (const char* clear : {"OldPlainWifi", "OldPlainKey", "NewWifiSecret", "NewPortalKey"}) {
        EXPECT_EQ(text.find(clear), std::string::npos) << clear << " in " << text;
    }
    JsonSettingsStore reopened(path);
    EXPECT_EQ(WifiCredentials::Read(reopened, secrets).password, "NewWifiSecret");
    EXPECT_EQ(PortalCredentials::Read(reopened, secrets).key, "NewPortalKey");
}

}  // namespace
