// SPDX-License-Identifier: GPL-3.0-or-later
#include "credentials/PortalCredentials.h"

#include <gtest/gtest.h>

#include "support/CrlfText.h"

namespace {

// Pins the sketch text that PortalLines builds for each mix of stored fields: nothing without a
// user name, a one-argument call without a key, and a two-argument call with both.
TEST(PortalCredentials, PortalLinesByWhatIsStored) {
    const std::string comments = R"(    // This sends all the data to the portal
    // Do not add any custom code that changes any relay status after this line
    // The only code after this line should be the ShowInterface function
)";
    EXPECT_EQ((PortalCredentials{"", "key"}.PortalLines()), "");
    EXPECT_EQ((PortalCredentials{"reefer", ""}.PortalLines()),
              Crlf(comments + "    Tidewarden.Portal(\"reefer\");\n"));
    EXPECT_EQ((PortalCredentials{"reefer", "k3y"}.PortalLines()),
              Crlf(comments + "    Tidewarden.Portal(\"reefer\", \"k3y\");\n"));
    // The quote and percent signs must come out as typed, neither escaped nor taken as format
    // directives.
    EXPECT_EQ((PortalCredentials{"%s\"", "%d"}.PortalLines()),
              Crlf(comments + "    Tidewarden.Portal(\"%s\"\", \"%d\");\n"));
}

}  // namespace
