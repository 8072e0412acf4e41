#pragma once

#include <QString>

class QLabel;
class QPushButton;
class QWidget;

// A dialog button with its control id; never the default by accident.
QPushButton* DialogButton(const QString& text, int id, QWidget* parent);

// The wrapped explanation at the top of a credentials dialog.
QLabel* ExplanationLabel(const QString& text, QWidget* parent);
