// SPDX-License-Identifier: GPL-3.0-or-later
#include "credentials/ui/SecretEdit.h"

// Masks typed text with character code 42, an asterisk, from the start; switching the echo mode
// leaves the text itself unchanged.
SecretEdit::SecretEdit(QWidget* parent) : QLineEdit(parent) {
    setStyleSheet(QStringLiteral("lineedit-password-character: 42"));
    setShown(false);
}

void SecretEdit::setShown(bool shown) {
    setEchoMode(shown ? QLineEdit::Normal : QLineEdit::Password);
}
