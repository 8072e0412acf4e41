#include "credentials/ui/CPortalDlg.h"

#include <QGridLayout>
#include <QHBoxLayout>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QShowEvent>
#include <QVBoxLayout>

#include "credentials/ui/CredentialsDlgParts.h"
#include "credentials/ui/SecretEdit.h"
#include "resources/CredentialsDlgIds.h"
#include "shell/Services.h"
#include "widgets/QtText.h"

CPortalDlg::CPortalDlg(Services& services, QWidget* parent)
    : QDialog(parent),
      services_(services),
      opened_(PortalCredentials::Read(services_.store, services_.secrets)) {
    using namespace CredentialsDlgIds;
    setWindowTitle(QStringLiteral("Portal Configuration"));

    username_ = new QLineEdit(this);
    username_->setObjectName(QString::number(kPortalUsernameEdit));
    key_ = new SecretEdit(this);
    key_->setObjectName(QString::number(kPortalKeyEdit));
    show_ = DialogButton(QStringLiteral("Show"), kShowKeyButton, this);
    auto* clearAll = DialogButton(QStringLiteral("Clear All"), kClearAllButton, this);
    auto* clearKey = DialogButton(QStringLiteral("Clear Key"), kClearKeyButton, this);
    auto* ok = DialogButton(QStringLiteral("OK"), kOkButton, this);
    ok->setDefault(true);
    auto* cancel = DialogButton(QStringLiteral("Cancel"), kCancelButton, this);

    auto* userLabel = new QLabel(QStringLiteral("Username:"), this);
    userLabel->setBuddy(username_);
    auto* keyLabel = new QLabel(QStringLiteral("Portal Key:"), this);
    keyLabel->setBuddy(key_);
    auto* fields = new QGridLayout;
    fields->addWidget(userLabel, 0, 0);
    fields->addWidget(username_, 0, 1);
    fields->addWidget(keyLabel, 1, 0);
    fields->addWidget(key_, 1, 1);
    fields->addWidget(show_, 1, 2);
    fields->setColumnStretch(1, 1);

    auto* buttons = new QHBoxLayout;
    buttons->addWidget(clearAll);
    buttons->addWidget(clearKey);
    buttons->addStretch(1);
    buttons->addWidget(ok);
    buttons->addWidget(cancel);

    auto* layout = new QVBoxLayout(this);
    layout->addWidget(ExplanationLabel(
        QStringLiteral("This will set the username and security key used to update your "
                       "information on the Tidewarden web portal.  The username is your login "
                       "for the forum.  The portal key must match the key set on the portal.  "
                       "The key is not required to use the portal."),
        this));
    layout->addLayout(fields);
    // A stored value that could not be read shows as empty, with the reason.
    if (const std::string_view note = PortalKeyNote(opened_); !note.empty()) {
        layout->addWidget(ExplanationLabel(ToQString(note), this));
    }
    layout->addLayout(buttons);
    layout->setSizeConstraint(QLayout::SetFixedSize);

    connect(show_, &QPushButton::clicked, this, &CPortalDlg::ToggleShown);
    connect(clearAll, &QPushButton::clicked, this, [this] {
        username_->clear();
        key_->clear();
    });
    connect(clearKey, &QPushButton::clicked, key_, &QLineEdit::clear);
    connect(ok, &QPushButton::clicked, this, &CPortalDlg::accept);
    connect(cancel, &QPushButton::clicked, this, &CPortalDlg::reject);

    username_->setText(QString::fromStdString(opened_.username));
    key_->setText(QString::fromStdString(opened_.key));
}

void CPortalDlg::accept() {
    const PortalCredentials entered{username_->text().toStdString(), key_->text().toStdString()};
    if (ConfirmPortalCredentials(entered, opened_, services_.store, services_.secrets,
                                 services_.prompter)) {
        QDialog::accept();
    }
}

void CPortalDlg::showEvent(QShowEvent* event) {
    QDialog::showEvent(event);
    if (!event->spontaneous() && !reported_) {
        reported_ = true;
        // Once the dialog is up, so that the box stands over it.
        QMetaObject::invokeMethod(
            this, [this] { ReportUnreadPortalKey(opened_, services_.prompter); },
            Qt::QueuedConnection);
    }
}

void CPortalDlg::ToggleShown() {
    const bool showing = !key_->isShown();
    key_->setShown(showing);
    show_->setText(showing ? QStringLiteral("Hide") : QStringLiteral("Show"));
}
