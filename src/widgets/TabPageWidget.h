// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <QWidget>
#include <functional>
#include <optional>
#include <string>

#include "shell/GenerationPreview.h"
#include "shell/GenerationResult.h"

struct PageValues;

// What changed of the program's records outside a page, so that each page
// shows again what it displays of them.
enum class RecordsChange {
    // Feature flags set outside the Features page (the Controller and Custom
    // Menu pages' own choices, a features file read in).
    FeatureFlags,
    // The feature set taken over whole (the Features page's ticks stored, the
    // installed header read); the controller options have followed it.
    FeatureSet,
    // The controller options (the portal option once the portal dialog closed).
    ControllerOptions,
    // Every record read from the store again (an import).
    SavedValues,
};

// One page of the main window's tab sheet as the window sees it, whichever
// page it is. The window runs Generate, Preview, the Edit > Reset items and
// Launch on the page on display, tells it when the user leaves it, and tells
// every page made so far what changed of the records. A page without a
// Generate writes nothing, and a page keeps only what it overrides.
class TabPageWidget : public QWidget {
    Q_OBJECT

public:
    using StatusReport = std::function<void(const GenerationResult&)>;

    using QWidget::QWidget;

    // The tab's Generate (Save on the Features tab): a written sketch's status
    // reaches showStatus before the save question is put.
    virtual GenerationResult Generate(const StatusReport& showStatus);

    // What Generate would write, built in memory; no files when the page's
    // check refused (its message was shown).
    virtual GenerationPreview Preview();

    // An item of the Edit > Reset menu (a CommandId): "All / Defaults" and
    // "Saved Values" here, the page's own items where it has them.
    virtual void Reset(int command);

    // Reset > "All / Defaults" and "Saved Values".
    virtual void ShowDefaults();
    virtual void ShowSavedValues();

    // The sketch Launch starts the IDE on: the last one the page's Generate
    // named, with the path it was written to; empty when there is none.
    virtual ::SketchName SketchName() const;

    // The user brings another page up: what the page held back reaches the
    // records. What the other pages are to show of it, if anything changed.
    virtual std::optional<RecordsChange> Leave();

    // The records changed outside this page: it shows what it displays of them.
    virtual void ShowChange(RecordsChange change);

    // What the page holds back from the records until it is left or
    // generates, put into values (a copy of the records) for the window's
    // close rule; the records stay as they are.
    virtual void ReportValues(PageValues& values) const;
};
