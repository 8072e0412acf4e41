// SPDX-License-Identifier: GPL-3.0-or-later
// Cancel in the port test dialog while the worker waits on a silent port:
// the dialog closes once the worker has ended or its wait for it is over,
// with the real serial code over a pseudo-terminal, on the offscreen platform.
#include <QApplication>
#include <QLabel>
#include <QPushButton>
#include <QTest>
#include <chrono>

#include <benchmark/benchmark.h>

#include "SerialTarget.h"
#include "platform/PosixSerialPorts.h"
#include "serial/ui/TestComPortsDlg.h"
#include "support/BootloaderStandIn.h"

namespace {

using Clock = std::chrono::steady_clock;

void CancelWhileWaitingOnASilentPort(benchmark::State& state) {
    qputenv("QT_QPA_PLATFORM", "offscreen");
    int argc = 1;
    char name[] = "twgen_bench";
    char* argv[] = {name, nullptr};
    QApplication application(argc, argv);
    const BootloaderStandIn board(BootloaderStandIn::Silent());
    SerialTarget target(state,
                        SerialTarget::AtMost(std::chrono::milliseconds(TestComPortsDlg::kStopWait) +
                                             std::chrono::milliseconds(100)));
    for (auto _ : state) {
        PosixSerialPorts ports(board.device());
        ComPortWorker worker;
        TestComPortsDlg dialog(worker, ports, {ComPortEntry::ForDevice(board.device())});
        bool closed = false;
        QObject::connect(&dialog, &QDialog::finished, [&closed] { closed = true; });
        dialog.show();
        const QString testing = QString::fromStdString("Testing " + board.name() + " ...");
        auto* status = dialog.findChild<QLabel*>("700");
        while (status->text() != testing) {
            QCoreApplication::processEvents(QEventLoop::WaitForMoreEvents);
        }
        // The worker is inside its first attempt, which lasts six seconds.
        QTest::qWait(50);
        const Clock::time_point start = Clock::now();
        QTest::mouseClick(dialog.findChild<QPushButton*>("2"), Qt::LeftButton);
        while (!closed) {
            QCoreApplication::processEvents(QEventLoop::WaitForMoreEvents);
        }
        target.Measured(std::chrono::duration<double>(Clock::now() - start).count());
        worker.Join();
    }
    target.Report();
}
BENCHMARK(CancelWhileWaitingOnASilentPort)
    ->UseManualTime()
    ->Iterations(1)
    ->Unit(benchmark::kMillisecond);

}  // namespace
