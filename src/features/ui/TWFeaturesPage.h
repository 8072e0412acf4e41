// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include "widgets/TabPageWidget.h"

class FeatureSet;
class QComboBox;
class QLabel;
class QTreeWidget;
class QTreeWidgetItem;
struct ArduinoPaths;
struct Services;

// The "Features" tab: the feature catalogue as a tree of check boxes grouped
// by topic, the description of the selected feature, and the number of
// expansion relay modules installed. Ticks reach the feature set only through
// StoreToFeatureSet (Save, or leaving the tab); picking a count sets it at
// once. While a menu rule leaves features out of Generate, their boxes show
// unticked and greyed, cannot be ticked and say why; the user's own ticks are
// kept and come back when the rule is lifted.
class TWFeaturesPage : public TabPageWidget {
    Q_OBJECT

public:
    // Shows the set as it stands; the libraries folder is read at each Save.
    TWFeaturesPage(FeatureSet& features, const ArduinoPaths& paths, Services& services,
                   QWidget* parent = nullptr);

    // Each feature item's tick into its feature's flag: 1 ticked, 0 not. A
    // box a rule greys out stores the user's tick.
    void StoreToFeatureSet();

    // Each feature item ticked by its flag (a box a menu rule greys out shows
    // unticked and keeps the flag as the user's tick); the count list shows
    // the installed expansion relay count.
    void Redraw();

    // The tab's Save: the ticks into the set, then the features header into
    // the libraries folder (the settings are not written). The result lists
    // the header when it was written; a failure has been shown.
    GenerationResult Generate(const StatusReport& showStatus) override;

    // What Save would write from the ticks as they are, beside the installed
    // header; neither the set nor the page changes.
    GenerationPreview Preview() override;

    // The ticks into the set; the relay-derived features go (the next
    // Generate derives them from the ports again).
    std::optional<RecordsChange> Leave() override;

    // Every change of the features shows the ticks again.
    void ShowChange(RecordsChange change) override;

    // The ticks, into the values' features.
    void ReportValues(PageValues& values) const override;

public Q_SLOTS:
    // Reset > "All / Defaults": the feature defaults, shown.
    void ShowDefaults() override;

    // Reset > "Saved Values": the features as the settings hold them, shown.
    void ShowSavedValues() override;

private:
    void StoreTicksInto(FeatureSet& features) const;
    void BuildTree();
    void ShowTick(QTreeWidgetItem* item);
    void TakeTick(QTreeWidgetItem* item);
    void ShowRules();
    void ShowSelected(QTreeWidgetItem* item);
    void PickExpansionCount(int count);

    FeatureSet& features_;
    const ArduinoPaths& paths_;
    Services& services_;
    QTreeWidget* tree_;
    QLabel* description_;
    QLabel* countLabel_;
    QComboBox* countList_;
    QTreeWidgetItem* expansionRelaysItem_ = nullptr;
    QTreeWidgetItem* customMenuItem_ = nullptr;
    QTreeWidgetItem* simpleMenuItem_ = nullptr;
};
