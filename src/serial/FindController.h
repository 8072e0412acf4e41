// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "serial/ComPortEntry.h"
#include "shell/Prompter.h"
#include "shell/SerialPorts.h"

inline constexpr std::string_view kNoComPortsMessage = "No serial ports on this computer";
inline constexpr std::string_view kComPortListErrorMessage =
    "Error getting the list of serial ports";

// What the Find Controller command asks of the window, or of a run without one.
class FindControllerView {
public:
    virtual ~FindControllerView() = default;

    // Tests the entries; nothing when the user stopped the test.
    virtual std::optional<std::vector<ComPortEntry>> TestPorts(
        std::vector<ComPortEntry> entries) = 0;
    // Sets the port pane of the status bar.
    virtual void SetPortPane(const std::string& text) = 0;
    // Shows the tested entries, in the order of the port list.
    virtual void ShowList(const std::vector<ComPortEntry>& entries) = 0;
};

enum class FindControllerOutcome { NoPorts, ListError, Stopped, NoController, Found };

// Finds the controller: lists the ports (a count, then the list of at most
// that many), tests them, puts the first port with a controller into the port
// pane and shows the list. No ports empties the pane; a stopped test changes
// nothing and shows no list.
FindControllerOutcome FindController(SerialPorts& ports, Prompter& prompter,
                                     FindControllerView& view);
