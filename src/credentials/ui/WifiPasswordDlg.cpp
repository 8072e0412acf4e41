// SPDX-License-Identifier: GPL-3.0-or-later
#include "credentials/ui/WifiPasswordDlg.h"

#include "resources/CredentialsDlgIds.h"

namespace {

using namespace CredentialsDlgIds;

// Supplies the fixed texts and control ids that turn the shared credentials dialog into the one
// for the Wifi user name and password. The base class holds its look by reference, so this table
// has namespace scope and outlives the dialogs that use it; a local passed in its place would
// leave them a dangling reference.
const CredentialsDlgLook kLook{
    .kind = kWifiPassword,
    .title = "Password Protect Controller",
    .explanation =
        "This will set a username and password to connect to the WIFI interface on "
        "your controller.  The combined length of the username and password cannot "
        "exceed 20 chars (including a colon).  If any field is left blank, password "
        "protection will be disabled.",
    .secretLabel = "Password:",
    .usernameId = kWifiUsernameEdit,
    .secretId = kWifiPasswordEdit,
    .showId = kShowPasswordButton,
    .show = "Show Password",
    .hide = "Hide Password",
    .clearButtons = {{.text = "Clear Password",
                      .id = kClearPasswordButton,
                      .username = true,
                      .besideUsername = true}},
    .footnote = "NOTE: This does not work with the Portal or wifi apps.",
};

}  // namespace

WifiPasswordDlg::WifiPasswordDlg(Services& services, QWidget* parent)
    : CredentialsDlg(kLook, services, parent) {}
