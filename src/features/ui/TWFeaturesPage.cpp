// SPDX-License-Identifier: GPL-3.0-or-later
#include "features/ui/TWFeaturesPage.h"

#include <QComboBox>
#include <QGroupBox>
#include <QHBoxLayout>
#include <QHeaderView>
#include <QLabel>
#include <QScrollBar>
#include <QSignalBlocker>
#include <QStyledItemDelegate>
#include <QTreeWidget>
#include <QTreeWidgetItemIterator>
#include <QVBoxLayout>
#include <vector>

#include "features/FeatureCatalogue.h"
#include "features/FeatureCommands.h"
#include "features/FeatureSet.h"
#include "features/FeatureTree.h"
#include "features/MenuRules.h"
#include "program/PageValues.h"
#include "resources/FeaturesPageIds.h"
#include "shell/ArduinoPaths.h"
#include "shell/EditLineEnds.h"
#include "shell/Services.h"
#include "widgets/WrappedLabel.h"

namespace {

QString ToQString(std::string_view text) {
    return QString::fromUtf8(text.data(), static_cast<qsizetype>(text.size()));
}

// Beside the feature number (Qt::UserRole): the user's own tick, and whether
// a menu rule greys the box out.
constexpr int kTickRole = Qt::UserRole + 1;
constexpr int kForcedOffRole = Qt::UserRole + 2;

// A null item reads as 0, the number of the root and the groups, so callers need no null check of
// their own.
int ItemNumber(const QTreeWidgetItem* item) {
    return item ? item->data(0, Qt::UserRole).toInt() : 0;
}

bool UserTick(const QTreeWidgetItem* item) {
    return item->data(0, kTickRole).toBool();
}

const ForcedOffFeature* FindForced(const std::vector<ForcedOffFeature>& forced, int number) {
    for (const ForcedOffFeature& entry : forced) {
        if (FeatureNumber(entry.feature) == number) {
            return &entry;
        }
    }
    return nullptr;
}

// Draws a box a rule greys out as disabled, while it can still be selected,
// so that the keyboard reaches it and its description says why.
class ForcedOffDelegate : public QStyledItemDelegate {
public:
    using QStyledItemDelegate::QStyledItemDelegate;

protected:
    void initStyleOption(QStyleOptionViewItem* option, const QModelIndex& index) const override {
        QStyledItemDelegate::initStyleOption(option, index);
        if (index.data(kForcedOffRole).toBool()) {
            option->state &= ~QStyle::State_Enabled;
        }
    }
};

}  // namespace

TWFeaturesPage::TWFeaturesPage(FeatureSet& features, const ArduinoPaths& paths, Services& services,
                               QWidget* parent)
    : TabPageWidget(parent),
      features_(features),
      paths_(paths),
      services_(services),
      tree_(new QTreeWidget),
      description_(new WrappedLabel),
      countLabel_(new QLabel(tr("Number of Expansion Relays Installed:"))),
      countList_(new QComboBox) {
    tree_->setObjectName(QString::number(FeaturesPageIds::kFeatureTree));
    tree_->setAccessibleName(tr("Features"));
    tree_->setHeaderHidden(true);
    tree_->setColumnCount(1);
    tree_->setRootIsDecorated(true);
    tree_->setHorizontalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
    tree_->setSelectionMode(QAbstractItemView::SingleSelection);
    tree_->setItemDelegate(new ForcedOffDelegate(tree_));
    BuildTree();

    description_->setObjectName(QString::number(FeaturesPageIds::kDescription));
    description_->setTextFormat(Qt::PlainText);
    description_->setAlignment(Qt::AlignLeft | Qt::AlignTop);
    description_->setTextInteractionFlags(Qt::TextSelectableByMouse);

    auto* descriptionBox = new QGroupBox(tr("Description of Feature"));
    auto* descriptionLayout = new QVBoxLayout(descriptionBox);
    descriptionLayout->addWidget(description_);
    descriptionLayout->addStretch();

    countLabel_->setObjectName(QString::number(FeaturesPageIds::kExpansionCountLabel));
    countLabel_->setBuddy(countList_);
    countList_->setObjectName(QString::number(FeaturesPageIds::kExpansionCountList));
    for (int count = 0; count <= FeatureSet::kMaxExpansionRelays; ++count) {
        countList_->addItem(QString::number(count));
    }
    // Shown and hidden with the selection without moving the rest of the page.
    for (QWidget* widget : std::initializer_list<QWidget*>{countLabel_, countList_}) {
        QSizePolicy policy = widget->sizePolicy();
        policy.setRetainSizeWhenHidden(true);
        widget->setSizePolicy(policy);
    }

    auto* countRow = new QHBoxLayout;
    countRow->addWidget(countLabel_);
    countRow->addWidget(countList_);
    countRow->addStretch();

    auto* side = new QVBoxLayout;
    side->addWidget(descriptionBox, 1);
    side->addLayout(countRow);

    auto* layout = new QHBoxLayout(this);
    layout->addWidget(tree_, 2);
    layout->addLayout(side, 3);

    connect(tree_, &QTreeWidget::currentItemChanged, this,
            [this](QTreeWidgetItem* current) { ShowSelected(current); });
    connect(tree_, &QTreeWidget::itemChanged, this,
            [this](QTreeWidgetItem* item) { TakeTick(item); });
    connect(countList_, &QComboBox::currentIndexChanged, this, &TWFeaturesPage::PickExpansionCount);

    tree_->setCurrentItem(tree_->topLevelItem(0));
    ShowSelected(tree_->currentItem());
    Redraw();
}

void TWFeaturesPage::BuildTree() {
    std::vector<QTreeWidgetItem*> parents;
    for (const FeatureTreeItem& entry : FeatureTree()) {
        parents.resize(static_cast<std::size_t>(entry.depth));
        auto* item =
            parents.empty() ? new QTreeWidgetItem(tree_) : new QTreeWidgetItem(parents.back());
        item->setText(0, ToQString(entry.label));
        item->setData(0, Qt::UserRole, entry.number);
        // A group's box would mean nothing, so only features have one; no
        // item follows its children's ticks.
        Qt::ItemFlags flags = Qt::ItemIsSelectable | Qt::ItemIsEnabled;
        if (FindFeature(entry.number)) {
            flags |= Qt::ItemIsUserCheckable;
            item->setCheckState(0, Qt::Unchecked);
        }
        item->setFlags(flags);
        item->setExpanded(entry.expanded);
        if (ShowsExpansionRelayCount(entry.number)) {
            expansionRelaysItem_ = item;
        } else if (entry.number == FeatureNumber(Feature::CUSTOM_MENU)) {
            customMenuItem_ = item;
        } else if (entry.number == FeatureNumber(Feature::SIMPLE_MENU)) {
            simpleMenuItem_ = item;
        }
        parents.push_back(item);
    }
    // Wide enough for every label, as the tree does not scroll sideways.
    const QAbstractItemView* view = tree_;
    const int scrollBar = tree_->style()->pixelMetric(QStyle::PM_ScrollBarExtent);
    tree_->setMinimumWidth(view->sizeHintForColumn(0) + 2 * tree_->frameWidth() + scrollBar);
}

void TWFeaturesPage::StoreToFeatureSet() {
    StoreTicksInto(features_);
}

void TWFeaturesPage::StoreTicksInto(FeatureSet& features) const {
    for (QTreeWidgetItemIterator it(tree_); *it; ++it) {
        const int number = ItemNumber(*it);
        if (FindFeature(number)) {
            features.SetFlag(number, UserTick(*it) ? 1 : 0);
        }
    }
}

GenerationPreview TWFeaturesPage::Preview() {
    FeatureSet ticked = features_;
    StoreTicksInto(ticked);
    return PreviewSaveFeatures(std::move(ticked), paths_.LibrariesFolder, services_.clock,
                               services_.prompter);
}

void TWFeaturesPage::Redraw() {
    const QSignalBlocker blockTree(tree_);
    const QSignalBlocker blockCount(countList_);
    for (QTreeWidgetItemIterator it(tree_); *it; ++it) {
        ShowTick(*it);
    }
    ShowRules();
    countList_->setCurrentIndex(features_.expansionRelayCount());
}

GenerationResult TWFeaturesPage::Generate(const StatusReport&) {
    StoreToFeatureSet();
    GenerationResult result = SaveFeatures(features_, paths_.LibrariesFolder, services_.clock,
                                           services_.prompter, services_.files);
    Redraw();
    return result;
}

void TWFeaturesPage::ReportValues(PageValues& values) const {
    StoreTicksInto(values.features);
}

std::optional<RecordsChange> TWFeaturesPage::Leave() {
    StoreToFeatureSet();
    features_.ClearRelayDerived();
    return RecordsChange::FeatureSet;
}

void TWFeaturesPage::ShowChange(RecordsChange change) {
    if (change != RecordsChange::ControllerOptions) {
        Redraw();
    }
}

void TWFeaturesPage::ShowDefaults() {
    features_.ResetToDefaults();
    Redraw();
}

void TWFeaturesPage::ShowSavedValues() {
    features_.LoadFromSettings(services_.store);
    Redraw();
}

// The set's flag becomes the item's tick; ShowRules shows it.
void TWFeaturesPage::ShowTick(QTreeWidgetItem* item) {
    const int number = ItemNumber(item);
    if (FindFeature(number)) {
        const QSignalBlocker blockTree(tree_);
        item->setData(0, kTickRole, features_.IsOn(number));
    }
}

// A box the user ticked or cleared: an open box keeps the tick, a greyed one
// keeps the tick it had. Either way the rules are shown anew.
void TWFeaturesPage::TakeTick(QTreeWidgetItem* item) {
    if (!FindFeature(ItemNumber(item))) {
        return;
    }
    if (!item->data(0, kForcedOffRole).toBool()) {
        const QSignalBlocker blockTree(tree_);
        item->setData(0, kTickRole, item->checkState(0) == Qt::Checked);
    }
    ShowRules();
}

// Each box as the user ticked it, except those the menu rules leave out
// while the menus are ticked as they are: unticked, greyed and closed to
// ticking, with the rule as their tooltip.
void TWFeaturesPage::ShowRules() {
    const QSignalBlocker blockTree(tree_);
    const std::vector<ForcedOffFeature> forced =
        MenuRulesForcedOff(UserTick(customMenuItem_), UserTick(simpleMenuItem_));
    for (QTreeWidgetItemIterator it(tree_); *it; ++it) {
        QTreeWidgetItem* item = *it;
        const int number = ItemNumber(item);
        if (!FindFeature(number)) {
            continue;
        }
        const ForcedOffFeature* rule = FindForced(forced, number);
        const QString reason = rule ? ToQString(rule->reason) : QString();
        item->setCheckState(0, !rule && UserTick(item) ? Qt::Checked : Qt::Unchecked);
        item->setFlags(item->flags().setFlag(Qt::ItemIsUserCheckable, !rule));
        item->setData(0, kForcedOffRole, rule != nullptr);
        item->setToolTip(0, reason);
        item->setData(0, Qt::AccessibleDescriptionRole, reason);
    }
    ShowSelected(tree_->currentItem());
}

void TWFeaturesPage::ShowSelected(QTreeWidgetItem* item) {
    const int number = ItemNumber(item);
    QString description = ToQString(ToEditLineEnds(FeatureTreeDescription(number)));
    // A greyed box's description says why, for a reader without a mouse.
    if (item && item->data(0, kForcedOffRole).toBool()) {
        description += QStringLiteral("\n\n") + item->toolTip(0);
    }
    description_->setText(description);
    const bool count = ShowsExpansionRelayCount(number);
    countLabel_->setVisible(count);
    countList_->setVisible(count);
}

// The count is set at once and "Expansion Relays" ticked to match; the other
// ticks stay as the user left them until they are stored.
void TWFeaturesPage::PickExpansionCount(int count) {
    features_.SetExpansionRelayCount(count);
    ShowTick(expansionRelaysItem_);
    ShowRules();
}
