// SPDX-License-Identifier: GPL-3.0-or-later
#include "widgets/NumberEdit.h"

#include <QLineEdit>
#include <QRegularExpressionValidator>

// Edits a number as text: the line edit holds the only copy of the value, and reading, setting and
// stepping all go through it. The validator admits digits alone and doesn't look at the range, so
// a number outside it stays until a step replaces it. Each change of the line edit's text is
// passed on as this class's own signal.
NumberEdit::NumberEdit(int low, int high, StepEnds ends, QWidget* parent)
    : QAbstractSpinBox(parent), low_(low), high_(high), ends_(ends) {
    setLocale(QLocale::c());
    setCorrectionMode(QAbstractSpinBox::CorrectToPreviousValue);
    setKeyboardTracking(true);
    lineEdit()->setValidator(
        new QRegularExpressionValidator(QRegularExpression(QStringLiteral("[0-9]*")), this));
    connect(lineEdit(), &QLineEdit::textChanged, this, &NumberEdit::textChanged);
}

void NumberEdit::setRange(int low, int high) {
    low_ = low;
    high_ = high;
}

QString NumberEdit::text() const {
    return lineEdit()->text();
}

void NumberEdit::setText(const QString& text) {
    lineEdit()->setText(text);
}

void NumberEdit::stepBy(int steps) {
    const QString current = text();
    bool ok = false;
    long long value = current.toLongLong(&ok);
    const StepDirection direction = steps > 0 ? StepDirection::Up : StepDirection::Down;
    int count = steps < 0 ? -steps : steps;
    if (current.isEmpty()) {
        // An empty field steps onto the low end first.
        value = low_;
        --count;
    } else if (!ok) {
        // Too many digits to read: far above the range.
        value = static_cast<long long>(high_) + 1;
    }
    // Ten steps up in an empty field with a low end of 1 show 1 first and take nine steps here.
    for (int i = 0; i < count; ++i) {
        value = UpDownStep(value, low_, high_, ends_, direction);
    }
    lineEdit()->setText(QString::number(value));
    selectAll();
}

QValidator::State NumberEdit::validate(QString& input, int& pos) const {
    const QValidator* validator = lineEdit()->validator();
    return validator ? validator->validate(input, pos) : QValidator::Acceptable;
}

// Leaves room for one digit more than the high end has, four for 255, plus twice the height for
// the arrows.
QSize NumberEdit::sizeHint() const {
    QSize hint = QAbstractSpinBox::sizeHint();
    const int digits = QString::number(high_).size() + 1;
    hint.setWidth(std::max(
        hint.width(), fontMetrics().horizontalAdvance(QString(digits, u'0')) + hint.height() * 2));
    return hint;
}

// Both arrows stay enabled at the ends of the range, where UpDownStep decides what a step does.
QAbstractSpinBox::StepEnabled NumberEdit::stepEnabled() const {
    return StepUpEnabled | StepDownEnabled;
}
