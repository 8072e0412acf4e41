// SPDX-License-Identifier: GPL-3.0-or-later
#include "credentials/SecretMask.h"

#include <gtest/gtest.h>

#include "credentials/PortalCredentials.h"
#include "credentials/WifiCredentials.h"

namespace {

// Runs lines built by the two credential types, plus a few written by hand, through
// MaskSketchSecrets and compares the whole result, so the masking has to keep up with any change
// in how those lines are worded.
struct MaskCase {
    std::string line;
    std::string shown;
};

TEST(SecretMask, TheSecretsOfTheWrittenCallsNeverShow) {
    // The mask is eight asterisks whether the secret has six characters (s3cret) or three (k3y),
    // so its length does not show. The last three lines have no complete secret in them and must
    // come back unchanged.
    const MaskCase cases[] = {
        {"    " + WifiCredentials{"admin", "s3cret"}.AuthenticationLine(),
         "    WifiAuthentication(\"admin:********\");\r\n"},
        // A colon in the user name masks more, never less.
        {WifiCredentials{"ad:min", "pw\");x"}.AuthenticationLine(),
         "WifiAuthentication(\"ad:********\");\r\n"},
        {PortalCredentials{"reefer", "k3y"}.PortalLines(),
         "    // This sends all the data to the portal\r\n"
         "    // Do not add any custom code that changes any relay status after this line\r\n"
         "    // The only code after this line should be the ShowInterface function\r\n"
         "    Tidewarden.Portal(\"reefer\", \"********\");\r\n"},
        {"    Tidewarden.Portal(\"reefer\");", "    Tidewarden.Portal(\"reefer\");"},
        {"    Tidewarden.Relay.On(Port1);", "    Tidewarden.Relay.On(Port1);"},
        {"WifiAuthentication(\"no end", "WifiAuthentication(\"no end"},
    };
    for (const MaskCase& c : cases) {
        EXPECT_EQ(MaskSketchSecrets(c.line), c.shown) << c.line;
    }
}

}  // namespace
