#include "credentials/PortalCredentials.h"

#include <gtest/gtest.h>

namespace {

TEST(PortalCredentials, PortalLinesByWhatIsStored) {
    const std::string comments =
        "    // This sends all the data to the portal\r\n"
        "    // Do not add any custom code that changes any relay status after this line\r\n"
        "    // The only code after this line should be the ShowInterface function\r\n";
    EXPECT_EQ((PortalCredentials{"", "key"}.PortalLines()), "");
    EXPECT_EQ((PortalCredentials{"reefer", ""}.PortalLines()),
              comments + "    Tidewarden.Portal(\"reefer\");\r\n");
    EXPECT_EQ((PortalCredentials{"reefer", "k3y"}.PortalLines()),
              comments + "    Tidewarden.Portal(\"reefer\", \"k3y\");\r\n");
    EXPECT_EQ((PortalCredentials{"%s\"", "%d"}.PortalLines()),
              comments + "    Tidewarden.Portal(\"%s\"\", \"%d\");\r\n");
}

}  // namespace
