// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <QString>
#include <chrono>
#include <functional>

#include "serial/ComPortWorker.h"
#include "serial/ui/TestComPortsDlg.h"
#include "shell/Prompter.h"
#include "shell/SerialPorts.h"

class QWidget;

// The main window's Find Controller command (32788): tests the serial ports
// in TestComPortsDlg, puts the first port with a controller into the status
// bar's port pane and lists the results in ComPortListDlg. It owns the
// worker, so a worker that outlived a stopped test is waited for before the
// next run and when the command is destroyed; the window keeps one for its
// whole life.
class FindControllerCommand {
public:
    FindControllerCommand(SerialPorts& ports, Prompter& prompter,
                          std::chrono::milliseconds stopWait = TestComPortsDlg::kStopWait);

    // Runs the command over the parent window; setPortPane sets the port pane
    // (to the device name, "ttyUSB0", or empty when there is no port).
    void Run(QWidget* parent, const std::function<void(const QString&)>& setPortPane);

private:
    SerialPorts& ports_;
    Prompter& prompter_;
    std::chrono::milliseconds stopWait_;
    ComPortWorker worker_;
};
