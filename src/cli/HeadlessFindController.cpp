// SPDX-License-Identifier: GPL-3.0-or-later
#include "cli/HeadlessFindController.h"

#include "cli/HeadlessPrompter.h"
#include "cli/StopSignals.h"
#include "serial/ComPortList.h"
#include "serial/ComPortTest.h"
#include "serial/FindController.h"

namespace {

// The command's windows, as lines on the two streams.
class StreamView : public FindControllerView {
public:
    // Keeps references only, so the ports, the flag and both streams must outlive the view.
    StreamView(SerialPorts& ports, const std::atomic<bool>& stop, std::ostream& out,
               std::ostream& err)
        : ports_(ports), stop_(stop), out_(out), err_(err) {}

    // The entries come by value: the test works on this copy, which is handed back when it ran to
    // its end.
    std::optional<std::vector<ComPortEntry>> TestPorts(std::vector<ComPortEntry> entries) override {
        const bool completed =
            TestComPorts(entries, ports_, stop_, [this](const ComPortStep& step) {
                // A step without a status text prints nothing. The flush shows each line as its
                // step happens, even on a buffered stream.
                if (const auto text = StatusText(step)) {
                    err_ << *text << '\n' << std::flush;
                }
            });
        if (!completed) {
            return std::nullopt;
        }
        // The reasons wait until the whole test is over, so they do not mix with the progress
        // lines.
        for (const ComPortEntry& entry : entries) {
            if (!entry.found) {
                err_ << ComPortListText(entry) << ": " << entry.reason << '\n';
            }
        }
        return entries;
    }

    void SetPortPane(const std::string&) override {}

    // Written to out alone, so the list can be piped without the progress and the reasons.
    void ShowList(const std::vector<ComPortEntry>& entries) override {
        for (const ComPortEntry& entry : entries) {
            out_ << ComPortListText(entry) << '\n';
        }
    }

private:
    SerialPorts& ports_;
    const std::atomic<bool>& stop_;
    std::ostream& out_;
    std::ostream& err_;
};

}  // namespace

int RunFindControllerHeadless(SerialPorts& ports, const std::atomic<bool>& stop, std::ostream& out,
                              std::ostream& err) {
    HeadlessPrompter prompter(err);
    StreamView view(ports, stop, out, err);
    // There is no default case, so a compiler that warns about unhandled enumerators can point out
    // an added outcome.
    switch (FindController(ports, prompter, view)) {
        case FindControllerOutcome::Found:
            return 0;
        case FindControllerOutcome::Stopped:
            err << "twgen: stopped\n";
            return kFindControllerStopped;
        case FindControllerOutcome::NoPorts:
        case FindControllerOutcome::ListError:
        case FindControllerOutcome::NoController:
            break;
    }
    return 1;
}

int RunFindControllerCommand(SerialPorts& ports, std::ostream& out, std::ostream& err) {
    // Made before the run: it blocks the signals in this thread, and threads started later inherit
    // that, which leaves them to the watcher.
    const StopSignals signals(StopSignals::Again::EndsTheProgram);
    return RunFindControllerHeadless(ports, signals.stop(), out, err);
}
