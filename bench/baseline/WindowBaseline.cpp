// The baseline of the window benchmark: a minimal Qt program with a tab
// widget, a menu bar and a status bar, at the size of the program's window,
// ended after its first frame as the program's window is.
#include <QApplication>
#include <QLabel>
#include <QMainWindow>
#include <QMenuBar>
#include <QStatusBar>
#include <QTabWidget>

#include "shell/ui/FirstFrameExit.h"

int main(int argc, char** argv) {
    QApplication application(argc, argv);
    QMainWindow window;
    auto* tabs = new QTabWidget;
    tabs->addTab(new QLabel("First page"), "First");
    tabs->addTab(new QLabel("Second page"), "Second");
    window.setCentralWidget(tabs);
    window.menuBar()->addMenu("&File")->addAction("E&xit", &window, &QWidget::close);
    window.statusBar()->showMessage("Ready");
    window.setWindowTitle("Baseline");
    FirstFrameExit::WatchIfAsked(window);
    window.show();
    return QApplication::exec();
}
