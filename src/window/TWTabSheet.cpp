// SPDX-License-Identifier: GPL-3.0-or-later
#include "window/TWTabSheet.h"

#include <QTabBar>
#include <QVBoxLayout>
#include <algorithm>
#include <iterator>

#include "resources/ControlIds.h"
#include "resources/StringTable.h"
#include "widgets/QtText.h"
#include "widgets/TabPageWidget.h"

namespace {

// Gives each page of the mode an empty holder as its tab, and puts the real page into it when that
// tab first comes up. Pages sit in the arrays at their fixed TabPage index, while a tab's index is
// its place in PagesOfMode, so the methods translate between the two. CreatePages has to run
// first, as it stores the mode and the maker. From then on a tab change goes through
// OnCurrentChanged, which makes the page, records it and emits pageChanged.
std::size_t Slot(TabPage page) {
    return static_cast<std::size_t>(page);
}

}  // namespace

TWTabSheet::TWTabSheet(QWidget* parent) : QTabWidget(parent) {
    setObjectName(QString::number(ControlId::kTabSheet));
}

void TWTabSheet::CreatePages(LibraryMode mode, PageMaker makePage) {
    mode_ = mode;
    makePage_ = std::move(makePage);
    const std::vector<TabPage> pages = PagesOfMode(mode);
    for (TabPage page : pages) {
        auto* holder = new QWidget;
        auto* layout = new QVBoxLayout(holder);
        layout->setContentsMargins(0, 0, 0, 0);
        holders_[Slot(page)] = holder;
        addTab(holder, ToQString(LoadString(CaptionId(page))));
    }
    activePage_ = pages.front();
    MakePage(activePage_);
    setCurrentIndex(0);
    // Only now: adding the first tab already reports a change.
    connect(this, &QTabWidget::currentChanged, this, &TWTabSheet::OnCurrentChanged);
}

std::vector<TabPageWidget*> TWTabSheet::madePages() const {
    std::vector<TabPageWidget*> made;
    std::copy_if(pages_.begin(), pages_.end(), std::back_inserter(made),
                 [](const TabPageWidget* page) { return page != nullptr; });
    return made;
}

void TWTabSheet::ShowPage(TabPage page) {
    const std::vector<TabPage> pages = PagesOfMode(mode_);
    const auto found = std::find(pages.begin(), pages.end(), page);
    if (found != pages.end()) {
        setCurrentIndex(static_cast<int>(found - pages.begin()));
    }
}

void TWTabSheet::MakePage(TabPage page) {
    QWidget* holder = holders_[Slot(page)];
    // No holder means the mode has no tab for the page; a page already there is kept, so its state
    // survives tab changes.
    if (!holder || pages_[Slot(page)]) {
        return;
    }
    TabPageWidget* widget = makePage_(page);
    pages_[Slot(page)] = widget;
    // The layout gives the page its holder as parent, which then owns it.
    holder->layout()->addWidget(widget);
    ChainAfterTabs(widget);
    // Shown with its holder now, not an event later.
    widget->show();
}

void TWTabSheet::ChainAfterTabs(QWidget* page) {
    // The page's controls in their own order. A control inside a compound one
    // (a spin box's line edit) moves with it.
    QWidgetList controls;
    for (QWidget* widget = page->nextInFocusChain(); widget != page;
         widget = widget->nextInFocusChain()) {
        if (!page->isAncestorOf(widget) || widget->focusPolicy() == Qt::NoFocus) {
            continue;
        }
        // The chain reaches a compound control before its parts, so its entry is already in the
        // list when a part comes up.
        const bool inCompound = std::any_of(controls.begin(), controls.end(), [widget](QWidget* c) {
            return c->focusProxy() && c->isAncestorOf(widget);
        });
        if (!inCompound) {
            controls.append(widget);
        }
    }
    // Each control is linked behind the one before it, starting from the tab bar.
    QWidget* previous = tabBar();
    for (QWidget* control : controls) {
        QWidget::setTabOrder(previous, control);
        previous = control;
    }
}

void TWTabSheet::OnCurrentChanged(int tab) {
    const std::vector<TabPage> pages = PagesOfMode(mode_);
    // Qt reports -1 when no tab is current.
    if (tab < 0 || static_cast<std::size_t>(tab) >= pages.size()) {
        return;
    }
    const TabPage newPage = pages[static_cast<std::size_t>(tab)];
    const TabPage oldPage = activePage_;
    if (newPage == oldPage) {
        return;
    }
    // Made before the signal, so that a receiver asking pageWidget for the new page does not get
    // nullptr.
    MakePage(newPage);
    activePage_ = newPage;
    Q_EMIT pageChanged(oldPage, newPage);
}
