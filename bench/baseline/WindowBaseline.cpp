// SPDX-License-Identifier: GPL-3.0-or-later
// The baseline of the window benchmark: a minimal Qt program with a tab
// widget, a menu bar and a status bar, ended after its first frame as the
// program's window is. Arguments (optional): the width and height of the
// window and its number of tabs, so that it shows the program's frame with
// nothing on its pages.
#include <QApplication>
#include <QLabel>
#include <QMainWindow>
#include <QMenuBar>
#include <QStatusBar>
#include <QTabWidget>

#include "window/FirstFrameExit.h"

int main(int argc, char** argv) {
    QApplication application(argc, argv);
    const QStringList arguments = QApplication::arguments();
    QMainWindow window;
    auto* tabs = new QTabWidget;
    const int pages = arguments.size() > 3 ? arguments[3].toInt() : 2;
    for (int page = 1; page <= pages; ++page) {
        tabs->addTab(new QLabel(QStringLiteral("Page %1").arg(page)),
                     QStringLiteral("Tab %1").arg(page));
    }
    window.setCentralWidget(tabs);
    window.menuBar()->addMenu("&File")->addAction("E&xit", &window, &QWidget::close);
    window.statusBar()->showMessage("Ready");
    window.setWindowTitle("Baseline");
    if (arguments.size() > 2) {
        window.resize(arguments[1].toInt(), arguments[2].toInt());
    }
    FirstFrameExit::WatchIfAsked(window);
    window.show();
    return QApplication::exec();
}
