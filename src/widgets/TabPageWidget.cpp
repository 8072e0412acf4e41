// SPDX-License-Identifier: GPL-3.0-or-later
#include "widgets/TabPageWidget.h"

#include "resources/CommandIds.h"

// Gives a page its default behaviour: empty results and hooks that do nothing, apart from Reset,
// which picks a hook by command.
GenerationResult TabPageWidget::Generate(const StatusReport&) {
    return {};
}

GenerationPreview TabPageWidget::Preview() {
    return {};
}

// Both calls are virtual, so a page's own versions run. Other commands do nothing here.
void TabPageWidget::Reset(int command) {
    if (command == CommandId::kResetAll) {
        ShowDefaults();
    } else if (command == CommandId::kResetSaved) {
        ShowSavedValues();
    }
}

void TabPageWidget::ShowDefaults() {}

void TabPageWidget::ShowSavedValues() {}

::SketchName TabPageWidget::SketchName() const {
    return {};
}

std::optional<RecordsChange> TabPageWidget::Leave() {
    return std::nullopt;
}

void TabPageWidget::ShowChange(RecordsChange) {}

void TabPageWidget::ReportValues(PageValues&) const {}
