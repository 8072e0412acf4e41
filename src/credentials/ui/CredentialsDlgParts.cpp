/*
 * Builds the widgets the credentials dialogs share, each owned by the given parent, so callers do
 * not delete them.
 */
#include "credentials/ui/CredentialsDlgParts.h"

#include <QLabel>
#include <QPushButton>

namespace {

// The explanation's width, in average characters.
constexpr int kExplanationWidth = 64;

}  // namespace

QPushButton* DialogButton(const QString& text, int id, QWidget* parent) {
    auto* button = new QPushButton(text, parent);
    button->setObjectName(QString::number(id));
    button->setAutoDefault(false);
    return button;
}

QLabel* ExplanationLabel(const QString& text, QWidget* parent) {
    auto* label = new QLabel(text, parent);
    label->setWordWrap(true);
    // A wrapped label could otherwise shrink to a narrow column; measuring in characters follows
    // the font.
    label->setMinimumWidth(label->fontMetrics().averageCharWidth() * kExplanationWidth);
    return label;
}
