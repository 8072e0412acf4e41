#pragma once

#include <QDialog>

class FeatureSet;
class QLineEdit;
class QPushButton;
class SecretEdit;
struct ControllerOptions;
struct Services;

// "Portal Configuration": the web portal's user name and optional key.
class CPortalDlg : public QDialog {
    Q_OBJECT

public:
    // Opens with the stored user name and key, the key masked.
    explicit CPortalDlg(Services& services, QWidget* parent = nullptr);

    // OK: stores both edits as they are and closes; when they cannot be
    // stored the user is told and the dialog stays open with what was typed.
    void accept() override;

    // The portal command ("P&ortal...", "Configure..."): the dialog, then,
    // whether OK or Cancel closed it, the portal option on exactly when a
    // portal user name is stored and the wifi feature is on. The caller then
    // refreshes the Controller page.
    static void RunPortalCommand(Services& services, ControllerOptions& options,
                                 const FeatureSet& features, QWidget* parent);

private:
    void ToggleShown();

    Services& services_;
    QLineEdit* username_ = nullptr;
    SecretEdit* key_ = nullptr;
    QPushButton* show_ = nullptr;
};
