// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include "credentials/ui/CredentialsDlg.h"

// "Portal Configuration": the web portal's user name and optional key (see
// kPortalKey). Clear All empties both edits, Clear Key the key alone.
class CPortalDlg : public CredentialsDlg {
    Q_OBJECT

public:
    explicit CPortalDlg(Services& services, QWidget* parent = nullptr);
};
