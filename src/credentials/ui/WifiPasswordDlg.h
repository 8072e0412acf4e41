// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include "credentials/ui/CredentialsDlg.h"

// "Password Protect Controller": the user name and password that protect the
// controller's Wifi interface (see kWifiPassword). Clear Password empties
// both edits.
class WifiPasswordDlg : public CredentialsDlg {
    Q_OBJECT

public:
    explicit WifiPasswordDlg(Services& services, QWidget* parent = nullptr);
};
