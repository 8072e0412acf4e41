#pragma once

#include <QDialog>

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
    explicit WifiPasswordDlg(Services& services, QWidget* parent = nullptr);

    // OK: stores the pair and closes; a pair too long for the controller (or
    // one that cannot be stored) is refused with a message and the dialog
    // stays open with what was typed.
    void accept() override;

private:
    void ToggleShown();
    void ClearBoth();

    Services& services_;
    QLineEdit* username_ = nullptr;
    SecretEdit* password_ = nullptr;
    QPushButton* show_ = nullptr;
};
