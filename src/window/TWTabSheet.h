// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <QTabWidget>
#include <array>
#include <functional>
#include <vector>

#include "shell/TabPages.h"

class TabPageWidget;

// The main window's tabs. It keeps the page on display by its fixed page
// index, apart from the tab's index, and owns the pages of the window's mode.
// A page is made when its tab first comes up, so that the window starts
// without building pages the user has not looked at yet.
class TWTabSheet : public QTabWidget {
    Q_OBJECT

public:
    using PageMaker = std::function<TabPageWidget*(TabPage)>;

    explicit TWTabSheet(QWidget* parent = nullptr);

    // Adds one tab per page of the mode and shows the first, made by makePage
    // now; the others are made by it when they first come up. Tab changes are
    // reported from then on.
    void CreatePages(LibraryMode mode, PageMaker makePage);

    LibraryMode mode() const { return mode_; }
    TabPage activePage() const { return activePage_; }
    // The page once it is made, else nullptr; the page on display is made.
    TabPageWidget* pageWidget(TabPage page) const { return pages_[static_cast<std::size_t>(page)]; }
    // The pages made so far, in page order.
    std::vector<TabPageWidget*> madePages() const;

    // Brings the page's tab up, as the user does; nothing for a page the
    // mode has no tab for.
    void ShowPage(TabPage page);

Q_SIGNALS:
    // The user brought another page up (never sent for the page on display).
    // The new page has been made by then.
    void pageChanged(TabPage oldPage, TabPage newPage);

private:
    void OnCurrentChanged(int tab);
    // Makes the page into its tab's holder, once.
    void MakePage(TabPage page);
    // A page made later is appended to the window's tab order; its controls
    // move to follow the tabs, before the buttons below, as at the start.
    void ChainAfterTabs(QWidget* page);

    LibraryMode mode_ = LibraryMode::Development;
    TabPage activePage_ = TabPage::Info;
    PageMaker makePage_;
    // Per page: the tab's widget, which holds the page once it is made, and
    // the page.
    std::array<QWidget*, kTabPageCount> holders_{};
    std::array<TabPageWidget*, kTabPageCount> pages_{};
};
