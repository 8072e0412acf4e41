// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <QDialog>
#include <string_view>
#include <vector>

#include "credentials/CredentialKind.h"

class QLineEdit;
class QPushButton;
class SecretEdit;
struct Services;

// A button that empties the secret edit, and the user name edit too where it says so.
struct ClearButton {
    std::string_view text;
    int id = 0;
    bool username = false;
    // On the user name's row; otherwise at the left of OK and Cancel.
    bool besideUsername = false;
};

// What one credentials dialog shows beside what its kind stores.
struct CredentialsDlgLook {
    const CredentialKind& kind;
    std::string_view title;
    std::string_view explanation;
    std::string_view secretLabel;
    int usernameId = 0;
    int secretId = 0;
    int showId = 0;
    std::string_view show;  // the Show button while the secret is masked
    std::string_view hide;  // and while it is shown
    std::vector<ClearButton> clearButtons;
    std::string_view footnote = {};  // under the fields; empty: none
};

// A dialog of a user name and its secret: opens with what is stored, the
// secret masked. A stored secret that cannot be read now (the user's key is
// unavailable) is said so in a box once the dialog is up, and is kept unless a
// new one is typed (see CredentialKind::Confirm).
class CredentialsDlg : public QDialog {
    Q_OBJECT

public:
    CredentialsDlg(const CredentialsDlgLook& look, Services& services, QWidget* parent);

    // OK: stores what was entered and closes; what the kind refuses (or what
    // cannot be stored) is said in a message and the dialog stays open with
    // what was typed.
    void accept() override;

protected:
    void showEvent(QShowEvent* event) override;

private:
    void ToggleShown();

    const CredentialsDlgLook& look_;
    Services& services_;
    const UserAndSecret opened_;
    bool reported_ = false;
    QLineEdit* username_ = nullptr;
    SecretEdit* secret_ = nullptr;
    QPushButton* show_ = nullptr;
};
