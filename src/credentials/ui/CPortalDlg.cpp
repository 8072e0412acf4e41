// SPDX-License-Identifier: GPL-3.0-or-later
#include "credentials/ui/CPortalDlg.h"

#include "resources/CredentialsDlgIds.h"

namespace {

using namespace CredentialsDlgIds;

// Supplies the texts, control ids and clear buttons that turn the shared CredentialsDlg into the
// portal's dialog. The constructor only hands this look on; the base class builds the widgets, and
// reads and stores the pair through the kind named here. Each clear button empties the key, and
// the username flag adds the user name.
const CredentialsDlgLook kLook{
    .kind = kPortalKey,
    .title = "Portal Configuration",
    .explanation =
        "This will set the username and security key used to update your "
        "information on the Tidewarden web portal.  The username is your login for "
        "the forum.  The portal key must match the key set on the portal.  The key is "
        "not required to use the portal.",
    .secretLabel = "Portal Key:",
    .usernameId = kPortalUsernameEdit,
    .secretId = kPortalKeyEdit,
    .showId = kShowKeyButton,
    .show = "Show",
    .hide = "Hide",
    .clearButtons = {{.text = "Clear All", .id = kClearAllButton, .username = true},
                     {.text = "Clear Key", .id = kClearKeyButton}},
};

}  // namespace

CPortalDlg::CPortalDlg(Services& services, QWidget* parent)
    : CredentialsDlg(kLook, services, parent) {}
