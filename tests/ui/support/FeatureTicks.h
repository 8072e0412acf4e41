// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <QTreeWidget>
#include <QTreeWidgetItemIterator>

#include "features/FeatureCatalogue.h"
#include "resources/FeaturesPageIds.h"

// The Features page's tree item of a feature; none when the tree has none.
inline QTreeWidgetItem* FeatureItem(QWidget* window, Feature feature) {
    auto* tree = window->findChild<QTreeWidget*>(QString::number(FeaturesPageIds::kFeatureTree));
    if (!tree) {
        return nullptr;
    }
    for (QTreeWidgetItemIterator it(tree); *it; ++it) {
        if ((*it)->data(0, Qt::UserRole).toInt() == FeatureNumber(feature)) {
            return *it;
        }
    }
    return nullptr;
}

// Ticks or clears a feature's box, as the user does; false when there is none.
inline bool TickFeature(QWidget* window, Feature feature, bool on) {
    QTreeWidgetItem* item = FeatureItem(window, feature);
    if (item) {
        item->setCheckState(0, on ? Qt::Checked : Qt::Unchecked);
    }
    return item;
}
