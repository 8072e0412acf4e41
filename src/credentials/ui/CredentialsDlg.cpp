// SPDX-License-Identifier: GPL-3.0-or-later
#include "credentials/ui/CredentialsDlg.h"

#include <QGridLayout>
#include <QHBoxLayout>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QShowEvent>
#include <QVBoxLayout>

#include "credentials/ui/SecretEdit.h"
#include "resources/CredentialsDlgIds.h"
#include "shell/Services.h"
#include "widgets/FixedSizeDialog.h"
#include "widgets/QtText.h"

namespace {

// The explanation's width, in average characters.
constexpr int kExplanationWidth = 64;

// A dialog button with its control id; never the default by accident.
QPushButton* DialogButton(std::string_view text, int id, QWidget* parent) {
    auto* button = new QPushButton(ToQString(text), parent);
    // The id as text is the object name, by which the control can be looked up.
    button->setObjectName(QString::number(id));
    // Qt makes the push buttons of a dialog auto-default, so Enter could press Show or a clear
    // button instead of OK.
    button->setAutoDefault(false);
    return button;
}

QLabel* ExplanationLabel(std::string_view text, QWidget* parent) {
    auto* label = new QLabel(ToQString(text), parent);
    label->setWordWrap(true);
    // A wrapping label has no natural width of its own. At an average of 7 pixels a character this
    // asks for 7 * 64 = 448 pixels.
    label->setMinimumWidth(label->fontMetrics().averageCharWidth() * kExplanationWidth);
    return label;
}

}  // namespace

// Reads the stored pair before any widget is made and keeps it in opened_, so that the note, the
// edits, the later report and Confirm all work from one reading. That read goes through services_,
// which must therefore be declared before opened_ in the class, as members are initialised in that
// order.
CredentialsDlg::CredentialsDlg(const CredentialsDlgLook& look, Services& services, QWidget* parent)
    : QDialog(parent),
      look_(look),
      services_(services),
      opened_(look.kind.Read(services_.store, services_.secrets)) {
    using namespace CredentialsDlgIds;
    setWindowTitle(ToQString(look.title));

    // Made in tab order.
    username_ = new QLineEdit(this);
    username_->setObjectName(QString::number(look.usernameId));
    // The clear buttons of one row, in the order of the look.
    const auto makeClears = [&](bool besideUsername) {
        QList<QPushButton*> row;
        for (const ClearButton& clear : look.clearButtons) {
            if (clear.besideUsername != besideUsername) {
                continue;
            }
            QPushButton* button = DialogButton(clear.text, clear.id, this);
            // The lambda holds its own copy of clear and so does not depend on the look's list. It
            // reaches secret_ through this at the click, which matters because the row beside the
            // user name is built before secret_ exists.
            connect(button, &QPushButton::clicked, this, [this, clear] {
                if (clear.username) {
                    username_->clear();
                }
                secret_->clear();
            });
            row.append(button);
        }
        return row;
    };
    // Called between the making of the two edits, so that Tab goes from the user name to these
    // buttons and then to the secret.
    const QList<QPushButton*> userRow = makeClears(true);
    secret_ = new SecretEdit(this);
    secret_->setObjectName(QString::number(look.secretId));
    show_ = DialogButton(look.show, look.showId, this);
    const QList<QPushButton*> buttonRow = makeClears(false);
    auto* ok = DialogButton("OK", kOkButton, this);
    ok->setDefault(true);
    auto* cancel = DialogButton("Cancel", kCancelButton, this);

    auto* userLabel = new QLabel(QStringLiteral("Username:"), this);
    userLabel->setBuddy(username_);
    auto* secretLabel = new QLabel(ToQString(look.secretLabel), this);
    secretLabel->setBuddy(secret_);
    auto* fields = new QGridLayout;
    fields->addWidget(userLabel, 0, 0);
    fields->addWidget(username_, 0, 1);
    for (int column = 0; column < userRow.size(); ++column) {
        // Columns 0 and 1 hold the label and the edit, so the first button lands in column 2,
        // above the Show button.
        fields->addWidget(userRow[column], 0, 2 + column);
    }
    fields->addWidget(secretLabel, 1, 0);
    fields->addWidget(secret_, 1, 1);
    fields->addWidget(show_, 1, 2);
    fields->setColumnStretch(1, 1);

    auto* buttons = new QHBoxLayout;
    for (QPushButton* button : buttonRow) {
        buttons->addWidget(button);
    }
    // The stretch keeps the clear buttons at the left and pushes OK and Cancel to the right.
    buttons->addStretch(1);
    buttons->addWidget(ok);
    buttons->addWidget(cancel);

    auto* layout = new QVBoxLayout(this);
    layout->addWidget(ExplanationLabel(look.explanation, this));
    layout->addLayout(fields);
    // A stored value that could not be read shows as empty, with the reason.
    if (const std::string_view note = look.kind.Note(opened_); !note.empty()) {
        layout->addWidget(ExplanationLabel(note, this));
    }
    if (!look.footnote.empty()) {
        layout->addWidget(new QLabel(ToQString(look.footnote), this));
    }
    layout->addLayout(buttons);
    KeepFixedSize(*this);

    connect(show_, &QPushButton::clicked, this, &CredentialsDlg::ToggleShown);
    connect(ok, &QPushButton::clicked, this, &CredentialsDlg::accept);
    connect(cancel, &QPushButton::clicked, this, &CredentialsDlg::reject);

    username_->setText(QString::fromStdString(opened_.username));
    secret_->setText(QString::fromStdString(opened_.secret));
}

// Closes the dialog only when Confirm returns true: the pair was stored, or nothing had to change.
// On false the user has already been told why, and the edits keep what was typed. opened_ goes
// along because Confirm compares the entry with it while the keyring is locked.
void CredentialsDlg::accept() {
    if (look_.kind.Confirm(username_->text().toStdString(), secret_->text().toStdString(), opened_,
                           services_.store, services_.secrets, services_.prompter)) {
        QDialog::accept();
    }
}

void CredentialsDlg::showEvent(QShowEvent* event) {
    QDialog::showEvent(event);
    // A spontaneous event comes from the window system, as when a minimised window is restored.
    // Together with reported_ this gives the report once in the dialog's life, even if it is
    // hidden and shown again.
    if (!event->spontaneous() && !reported_) {
        reported_ = true;
        // Once the dialog is up, so that the box stands over it.
        QMetaObject::invokeMethod(
            this, [this] { look_.kind.ReportUnread(opened_, services_.prompter); },
            Qt::QueuedConnection);
    }
}

void CredentialsDlg::ToggleShown() {
    // The new state is taken from the edit itself, so no second flag can drift from it. The button
    // names what the next click does: while the secret is shown it carries the hide text.
    const bool showing = !secret_->isShown();
    secret_->setShown(showing);
    show_->setText(ToQString(showing ? look_.hide : look_.show));
}
