// SPDX-License-Identifier: GPL-3.0-or-later
#include "serial/ui/FindControllerCommand.h"

#include <QApplication>

#include "serial/FindController.h"
#include "serial/ui/ComPortListDlg.h"

namespace {

// The command's steps shown in the window's dialogs.
class DialogView : public FindControllerView {
public:
    DialogView(QWidget* parent, ComPortWorker& worker, SerialPorts& ports,
               std::chrono::milliseconds stopWait,
               const std::function<void(const QString&)>& setPortPane)
        : parent_(parent),
          worker_(worker),
          ports_(ports),
          stopWait_(stopWait),
          setPortPane_(setPortPane) {}

    // exec runs a nested event loop, so this call returns only after the dialog closes, while the
    // worker's queued calls still get through. Anything but Accepted becomes nullopt, which
    // FindController reports as Stopped.
    std::optional<std::vector<ComPortEntry>> TestPorts(std::vector<ComPortEntry> entries) override {
        TestComPortsDlg dialog(worker_, ports_, std::move(entries), parent_, stopWait_);
        if (dialog.exec() != QDialog::Accepted) {
            return std::nullopt;
        }
        // The accessor returns a reference into the local dialog, so the entries are copied into
        // the result before the dialog is destroyed.
        return dialog.entries();
    }

    void SetPortPane(const std::string& text) override {
        setPortPane_(QString::fromStdString(text));
    }

    void ShowList(const std::vector<ComPortEntry>& entries) override {
        ComPortListDlg dialog(entries, parent_);
        // The result is ignored because both buttons mean the same here.
        dialog.exec();
    }

private:
    QWidget* parent_;
    ComPortWorker& worker_;
    SerialPorts& ports_;
    std::chrono::milliseconds stopWait_;
    // A reference to the caller's function, not a copy. The view must not outlive the Run call
    // that received it.
    const std::function<void(const QString&)>& setPortPane_;
};

}  // namespace

FindControllerCommand::FindControllerCommand(SerialPorts& ports, Prompter& prompter,
                                             std::chrono::milliseconds stopWait)
    : ports_(ports), prompter_(prompter), stopWait_(stopWait) {}

// Blocks until the whole command is over, dialogs included. The port pane may be set along the way
// through the view.
void FindControllerCommand::Run(QWidget* parent,
                                const std::function<void(const QString&)>& setPortPane) {
    // A worker left inside a probe by a stopped test ends before ports are
    // listed again, so two tests never share a port.
    QApplication::setOverrideCursor(Qt::WaitCursor);
    // Join blocks this thread, so the window does not react meanwhile; the wait cursor is there to
    // show it. Override cursors stack, so each one set needs its own restore.
    worker_.Join();
    QApplication::restoreOverrideCursor();
    DialogView view(parent, worker_, ports_, stopWait_, setPortPane);
    FindController(ports_, prompter_, view);
}
