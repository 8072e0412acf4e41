// SPDX-License-Identifier: GPL-3.0-or-later
#include "UiActions.h"

#include <QCheckBox>
#include <QLineEdit>
#include <QRadioButton>
#include <QStyle>
#include <QStyleOptionButton>
#include <QTest>

// Sends mouse and key events to widgets through Qt Test, so their own input handling runs. The
// click point depends on the button's kind, since the style decides where an indicator lies and a
// wide box's middle may not react.
void ClickButton(QAbstractButton* button) {
    QPoint where = button->rect().center();
    QStyleOptionButton option;
    option.initFrom(button);
    if (qobject_cast<QCheckBox*>(button)) {
        where =
            button->style()->subElementRect(QStyle::SE_CheckBoxIndicator, &option, button).center();
    } else if (qobject_cast<QRadioButton*>(button)) {
        where = button->style()
                    ->subElementRect(QStyle::SE_RadioButtonIndicator, &option, button)
                    .center();
    }
    QTest::mouseClick(button, Qt::LeftButton, Qt::NoModifier, where);
}

// Key_unknown leaves the event's text as the one source of the character. An empty text just
// clears the edit.
void RetypeText(QLineEdit* edit, const QString& text) {
    edit->selectAll();
    QTest::keyClick(edit, Qt::Key_Delete);
    for (const QChar character : text) {
        QTest::sendKeyEvent(QTest::Click, edit, Qt::Key_unknown, QString(character),
                            Qt::NoModifier);
    }
}
