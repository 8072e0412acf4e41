#include "features/ui/TWFeaturesPage.h"

#include <QComboBox>
#include <QGroupBox>
#include <QHBoxLayout>
#include <QHeaderView>
#include <QLabel>
#include <QScrollBar>
#include <QSignalBlocker>
#include <QTreeWidget>
#include <QTreeWidgetItemIterator>
#include <QVBoxLayout>
#include <vector>

#include "features/FeatureCatalogue.h"
#include "features/FeatureCommands.h"
#include "features/FeatureSet.h"
#include "features/FeatureTree.h"
#include "resources/FeaturesPageIds.h"
#include "shell/ArduinoPaths.h"
#include "shell/EditLineEnds.h"
#include "shell/Services.h"
#include "widgets/WrappedLabel.h"

namespace {

QString ToQString(std::string_view text) {
    return QString::fromUtf8(text.data(), static_cast<qsizetype>(text.size()));
}

int ItemNumber(const QTreeWidgetItem* item) {
    return item ? item->data(0, Qt::UserRole).toInt() : 0;
}

}  // namespace

TWFeaturesPage::TWFeaturesPage(FeatureSet& features, const ArduinoPaths& paths, Services& services,
                               QWidget* parent)
    : QWidget(parent),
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
            features.SetFlag(number, (*it)->checkState(0) == Qt::Checked ? 1 : 0);
        }
    }
}

GenerationPreview TWFeaturesPage::Preview() const {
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
    countList_->setCurrentIndex(features_.expansionRelayCount());
}

bool TWFeaturesPage::Save() {
    StoreToFeatureSet();
    const bool written = SaveFeatures(features_, paths_.LibrariesFolder, services_.clock,
                                      services_.prompter, services_.files);
    Redraw();
    return written;
}

void TWFeaturesPage::ResetToDefaults() {
    features_.ResetToDefaults();
    Redraw();
}

void TWFeaturesPage::LoadSavedValues() {
    features_.LoadFromSettings(services_.store);
    Redraw();
}

void TWFeaturesPage::ShowTick(QTreeWidgetItem* item) {
    const int number = ItemNumber(item);
    if (FindFeature(number)) {
        item->setCheckState(0, features_.IsOn(number) ? Qt::Checked : Qt::Unchecked);
    }
}

void TWFeaturesPage::ShowSelected(QTreeWidgetItem* item) {
    const int number = ItemNumber(item);
    description_->setText(ToQString(ToEditLineEnds(FeatureTreeDescription(number))));
    const bool count = ShowsExpansionRelayCount(number);
    countLabel_->setVisible(count);
    countList_->setVisible(count);
}

// The count is set at once and "Expansion Relays" ticked to match; the other
// ticks stay as the user left them until they are stored.
void TWFeaturesPage::PickExpansionCount(int count) {
    features_.SetExpansionRelayCount(count);
    const QSignalBlocker blockTree(tree_);
    ShowTick(expansionRelaysItem_);
}
