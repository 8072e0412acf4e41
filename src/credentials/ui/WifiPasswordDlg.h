#pragma once

#include <QDialog>

#include "credentials/WifiCredentials.h"

class QLineEdit;
class QPushButton;
class SecretEdit;
struct Services;

// "Password Protect Controller": the user name and password that protect the
// controller's Wifi interface.
class WifiPasswordDlg : public QDialog {
    Q_OBJECT

public:
    // Opens with the stored user name and password, the password masked.
    // A stored password that cannot be read now (its key is unavailable) is
    // said so in a box once the dialog is up, and is kept unless a new one is
    // typed (see ConfirmWifiCredentials).
    explicit WifiPasswordDlg(Services& services, QWidget* parent = nullptr);

    // OK: stores the pair and closes; a pair too long for the controller (or
    // one that cannot be stored) is refused with a message and the dialog
    // stays open with what was typed.
    void accept() override;

protected:
    void showEvent(QShowEvent* event) override;

private:
    void ToggleShown();
    void ClearBoth();

    Services& services_;
    const WifiCredentials opened_;
    bool reported_ = false;
    QLineEdit* username_ = nullptr;
    SecretEdit* password_ = nullptr;
    QPushButton* show_ = nullptr;
};
