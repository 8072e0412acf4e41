// SPDX-License-Identifier: GPL-3.0-or-later
#include "window/TWInfoPage.h"

#include <QVBoxLayout>

#include "resources/ControlIds.h"
#include "resources/StringTable.h"
#include "widgets/QtText.h"
#include "widgets/WrappedLabel.h"

// Fills the page with a single plain-text label of tips from the string table, kept top left by
// the stretch below it. The page is the label's parent, so it deletes it.
TWInfoPage::TWInfoPage(QWidget* parent) : TabPageWidget(parent) {
    auto* text = new WrappedLabel(ToQString(LoadString(StringId::kInfoTips)), this);
    text->setObjectName(QString::number(ControlId::kInfoText));
    text->setTextFormat(Qt::PlainText);
    text->setAlignment(Qt::AlignLeft | Qt::AlignTop);
    auto* layout = new QVBoxLayout(this);
    layout->addWidget(text);
    layout->addStretch(1);
}
