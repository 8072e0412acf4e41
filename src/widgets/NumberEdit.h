// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <QAbstractSpinBox>

#include "shell/UpDownStep.h"

// The one number field of every page: digits only, any length, no group
// separators, and what the user typed kept as typed (never clamped). The
// up/down arrows, keys and wheel step it through UpDownStep over the range.
class NumberEdit : public QAbstractSpinBox {
    Q_OBJECT

public:
    NumberEdit(int low, int high, StepEnds ends, QWidget* parent = nullptr);

    void setRange(int low, int high);
    QString text() const;
    void setText(const QString& text);

    void stepBy(int steps) override;
    QValidator::State validate(QString& input, int& pos) const override;
    QSize sizeHint() const override;

Q_SIGNALS:
    // Any change of the text: typed, pasted, stepped or set by code.
    void textChanged(const QString& text);

protected:
    StepEnabled stepEnabled() const override;

private:
    int low_;
    int high_;
    StepEnds ends_;
};
