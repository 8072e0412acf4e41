#pragma once

#include <QDialog>

#include "credentials/PortalCredentials.h"

class QLineEdit;
class QPushButton;
class SecretEdit;
struct Services;

// "Portal Configuration": the web portal's user name and optional key.
class CPortalDlg : public QDialog {
    Q_OBJECT

public:
    // Opens with the stored user name and key, the key masked. A stored key
    // that cannot be read now (the user's key is unavailable) is said so in a
    // box once the dialog is up, and is kept unless a new one is typed (see
    // ConfirmPortalCredentials).
    explicit CPortalDlg(Services& services, QWidget* parent = nullptr);

    // OK: stores both edits as they are and closes; when they cannot be
    // stored the user is told and the dialog stays open with what was typed.
    void accept() override;

protected:
    void showEvent(QShowEvent* event) override;

private:
    void ToggleShown();

    Services& services_;
    const PortalCredentials opened_;
    bool reported_ = false;
    QLineEdit* username_ = nullptr;
    SecretEdit* key_ = nullptr;
    QPushButton* show_ = nullptr;
};
