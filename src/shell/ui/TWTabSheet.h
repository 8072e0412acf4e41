#pragma once

#include <QTabWidget>
#include <array>
#include <functional>

#include "shell/TabPages.h"

// The main window's tabs. It keeps the page on display by its fixed page
// index, apart from the tab's index, and owns the pages of the window's mode.
class TWTabSheet : public QTabWidget {
    Q_OBJECT

public:
    explicit TWTabSheet(QWidget* parent = nullptr);

    // Adds one tab per page of the mode, the page made by makePage, and shows
    // the first. Tab changes are reported from then on.
    void CreatePages(LibraryMode mode, const std::function<QWidget*(TabPage)>& makePage);

    LibraryMode mode() const { return mode_; }
    TabPage activePage() const { return activePage_; }
    // The page's widget; none for a page of the other mode.
    QWidget* page(TabPage page) const;

Q_SIGNALS:
    // The user brought another page up (never sent for the page on display).
    void pageChanged(TabPage oldPage, TabPage newPage);

private:
    void OnCurrentChanged(int tab);

    LibraryMode mode_ = LibraryMode::Development;
    TabPage activePage_ = TabPage::Info;
    std::array<QWidget*, 6> pages_{};
};
