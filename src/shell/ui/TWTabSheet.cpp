/*
 * Builds one tab per page of a mode and turns tab changes into page changes. CreatePages adds the
 * tabs in the order of PagesOfMode, and OnCurrentChanged looks up the same list by tab index, so
 * the tabs must not be moved or removed.
 */
#include "shell/ui/TWTabSheet.h"

#include "resources/ControlIds.h"
#include "resources/StringTable.h"
#include "shell/ui/QtText.h"

namespace {

std::size_t Slot(TabPage page) {
    return static_cast<std::size_t>(page);
}

}  // namespace

TWTabSheet::TWTabSheet(QWidget* parent) : QTabWidget(parent) {
    setObjectName(QString::number(ControlId::kTabSheet));
}

void TWTabSheet::CreatePages(LibraryMode mode, const std::function<QWidget*(TabPage)>& makePage) {
    mode_ = mode;
    const std::vector<TabPage> pages = PagesOfMode(mode);
    for (TabPage page : pages) {
        QWidget* widget = makePage(page);
        pages_[Slot(page)] = widget;
        addTab(widget, ToQString(LoadString(CaptionId(page))));
    }
    // Set by hand because the signal is not connected yet; front() needs a mode with at least one
    // page.
    activePage_ = pages.front();
    setCurrentIndex(0);
    // Only now: adding the first tab already reports a change.
    connect(this, &QTabWidget::currentChanged, this, &TWTabSheet::OnCurrentChanged);
}

QWidget* TWTabSheet::page(TabPage page) const {
    return pages_[Slot(page)];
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
    // Stored before the signal, so a slot that asks activePage() already gets the new page.
    activePage_ = newPage;
    Q_EMIT pageChanged(oldPage, newPage);
}
