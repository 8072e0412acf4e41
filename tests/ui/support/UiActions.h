// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

class QAbstractButton;
class QLineEdit;
class QString;

// A left click where the user would click the button: on a check box or radio
// button its indicator, elsewhere its middle. A disabled button ignores it.
void ClickButton(QAbstractButton* button);

// Replaces the edit's text by key presses that carry each character, so that
// letters beyond ASCII are typed too.
void RetypeText(QLineEdit* edit, const QString& text);
