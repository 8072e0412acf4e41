#include "credentials/ui/WifiPasswordDlg.h"

#include <QGridLayout>
#include <QHBoxLayout>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QShowEvent>
#include <QVBoxLayout>

#include "credentials/WifiCredentials.h"
#include "credentials/ui/CredentialsDlgParts.h"
#include "credentials/ui/SecretEdit.h"
#include "resources/CredentialsDlgIds.h"
#include "shell/Services.h"
#include "widgets/QtText.h"

WifiPasswordDlg::WifiPasswordDlg(Services& services, QWidget* parent)
    : QDialog(parent),
      services_(services),
      opened_(WifiCredentials::Read(services_.store, services_.secrets)) {
    using namespace CredentialsDlgIds;
    setWindowTitle(QStringLiteral("Password Protect Controller"));

    username_ = new QLineEdit(this);
    username_->setObjectName(QString::number(kWifiUsernameEdit));
    auto* clear = DialogButton(QStringLiteral("Clear Password"), kClearPasswordButton, this);
    password_ = new SecretEdit(this);
    password_->setObjectName(QString::number(kWifiPasswordEdit));
    show_ = DialogButton(QStringLiteral("Show Password"), kShowPasswordButton, this);
    auto* ok = DialogButton(QStringLiteral("OK"), kOkButton, this);
    ok->setDefault(true);
    auto* cancel = DialogButton(QStringLiteral("Cancel"), kCancelButton, this);

    auto* userLabel = new QLabel(QStringLiteral("Username:"), this);
    userLabel->setBuddy(username_);
    auto* passwordLabel = new QLabel(QStringLiteral("Password:"), this);
    passwordLabel->setBuddy(password_);
    auto* fields = new QGridLayout;
    fields->addWidget(userLabel, 0, 0);
    fields->addWidget(username_, 0, 1);
    fields->addWidget(clear, 0, 2);
    fields->addWidget(passwordLabel, 1, 0);
    fields->addWidget(password_, 1, 1);
    fields->addWidget(show_, 1, 2);
    fields->setColumnStretch(1, 1);

    auto* buttons = new QHBoxLayout;
    buttons->addStretch(1);
    buttons->addWidget(ok);
    buttons->addWidget(cancel);

    auto* layout = new QVBoxLayout(this);
    layout->addWidget(ExplanationLabel(
        QStringLiteral("This will set a username and password to connect to the WIFI interface "
                       "on your controller.  The combined length of the username and password "
                       "cannot exceed 20 chars (including a colon).  If any field is left blank, "
                       "password protection will be disabled."),
        this));
    layout->addLayout(fields);
    // A stored value that could not be read shows as empty, with the reason.
    if (const std::string_view note = WifiPasswordNote(opened_); !note.empty()) {
        layout->addWidget(ExplanationLabel(ToQString(note), this));
    }
    layout->addWidget(
        new QLabel(QStringLiteral("NOTE: This does not work with the Portal or wifi apps."), this));
    layout->addLayout(buttons);
    layout->setSizeConstraint(QLayout::SetFixedSize);

    connect(clear, &QPushButton::clicked, this, &WifiPasswordDlg::ClearBoth);
    connect(show_, &QPushButton::clicked, this, &WifiPasswordDlg::ToggleShown);
    connect(ok, &QPushButton::clicked, this, &WifiPasswordDlg::accept);
    connect(cancel, &QPushButton::clicked, this, &WifiPasswordDlg::reject);

    username_->setText(QString::fromStdString(opened_.username));
    password_->setText(QString::fromStdString(opened_.password));
}

void WifiPasswordDlg::accept() {
    if (ConfirmWifiCredentials(username_->text().toStdString(), password_->text().toStdString(),
                               opened_, services_.store, services_.secrets, services_.prompter)) {
        QDialog::accept();
    }
}

void WifiPasswordDlg::showEvent(QShowEvent* event) {
    QDialog::showEvent(event);
    if (!event->spontaneous() && !reported_) {
        reported_ = true;
        // Once the dialog is up, so that the box stands over it.
        QMetaObject::invokeMethod(
            this, [this] { ReportUnreadWifiPassword(opened_, services_.prompter); },
            Qt::QueuedConnection);
    }
}

void WifiPasswordDlg::ToggleShown() {
    const bool showing = !password_->isShown();
    password_->setShown(showing);
    show_->setText(showing ? QStringLiteral("Hide Password") : QStringLiteral("Show Password"));
}

void WifiPasswordDlg::ClearBoth() {
    username_->clear();
    password_->clear();
}
