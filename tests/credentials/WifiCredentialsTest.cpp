// SPDX-License-Identifier: GPL-3.0-or-later
#include "credentials/WifiCredentials.h"

#include <gtest/gtest.h>

#include "support/CrlfText.h"

namespace {

// Checks that Wi-Fi credentials count as set only with both fields filled, and that the
// authentication line joins them with a colon and inserts them without escaping or formatting.
TEST(WifiCredentialsTest, SetOnlyWithBothFields) {
    EXPECT_TRUE((WifiCredentials{"u", "p"}.IsSet()));
    EXPECT_FALSE((WifiCredentials{"u", ""}.IsSet()));
    EXPECT_FALSE((WifiCredentials{"", "p"}.IsSet()));
}

TEST(WifiCredentialsTest, AuthenticationLineInsertsTheTextAsTyped) {
    EXPECT_EQ((WifiCredentials{"reef", "p%s\"x"}.AuthenticationLine()),
              Crlf("WifiAuthentication(\"reef:p%s\"x\");\n"));
}

}  // namespace
