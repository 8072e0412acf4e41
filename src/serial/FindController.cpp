// SPDX-License-Identifier: GPL-3.0-or-later
#include "serial/FindController.h"

#include "serial/ComPortList.h"

namespace {

// The counting pass over the port list: 0 when it cannot be read.
std::size_t CountComPorts(SerialPorts& ports) {
    const auto devices = ports.ListDevices();
    return devices ? devices->size() : 0;
}

// The filling pass: the list read again, at most room entries of it; nothing
// when it cannot be read. A port that came in between the passes is left out.
std::optional<std::vector<ComPortEntry>> FillComPorts(SerialPorts& ports, std::size_t room) {
    const auto devices = ports.ListDevices();
    if (!devices) {
        return std::nullopt;
    }
    std::vector<ComPortEntry> entries;
    for (const std::string& device : *devices) {
        if (entries.size() == room) {
            break;
        }
        entries.push_back(ComPortEntry::ForDevice(device));
    }
    return entries;
}

}  // namespace

FindControllerOutcome FindController(SerialPorts& ports, Prompter& prompter,
                                     FindControllerView& view) {
    const std::size_t count = CountComPorts(ports);
    if (count == 0) {
        prompter.Inform(kNoComPortsMessage);
        view.SetPortPane("");
        return FindControllerOutcome::NoPorts;
    }
    std::optional<std::vector<ComPortEntry>> entries = FillComPorts(ports, count);
    if (!entries) {
        prompter.Inform(kComPortListErrorMessage);
        return FindControllerOutcome::ListError;
    }
    const std::optional<std::vector<ComPortEntry>> tested = view.TestPorts(std::move(*entries));
    if (!tested) {
        return FindControllerOutcome::Stopped;
    }
    const std::optional<std::string> controller = FirstControllerPort(*tested);
    if (controller) {
        view.SetPortPane(*controller);
    }
    view.ShowList(*tested);
    return controller ? FindControllerOutcome::Found : FindControllerOutcome::NoController;
}
