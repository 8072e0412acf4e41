// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <atomic>
#include <cstddef>
#include <functional>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "serial/ComPortEntry.h"
#include "shell/SerialPorts.h"

// One step of a test of the ports, as the test reports it.
struct ComPortStep {
    enum class Kind {
        Testing,  // the test of one port began
        Tested,   // the test of one port ended
        Done,     // every port was tested
    };

    Kind kind = Kind::Done;
    std::size_t index = 0;  // Testing and Tested: the port's place in the entries
    ComPortEntry entry;     // Testing: the port; Tested: what its test found
};

// The status text while a port is tested: "Testing ttyUSB0 ...".
std::string TestingStatus(const std::string& name);
// The status text after the last port.
inline constexpr std::string_view kTestDoneStatus = "Done";

// The status text a step shows: "Testing ttyUSB0 ..." as a port's test
// begins, "Done" after the last; none as a port's test ends.
std::optional<std::string> StatusText(const ComPortStep& step);

// Tests every entry, all ports at once, each on a thread of its own (entries
// that name the same device one after another): each is probed at 115200
// baud and, when no controller answered there, at 57600 baud; a port without
// a controller keeps the reason. The results are those of a test of one port
// after another. The steps are reported one at a time, from the test's
// threads: each port's start in the order of the entries, each port's end as
// it comes, and "Done" after the last. The stop flag is read before each
// attempt; once it is set no port makes another attempt, the test ends after
// the attempts under way and returns false, and the entries are not to be
// used. True when every port was tested, after Done.
bool TestComPorts(std::vector<ComPortEntry>& entries, SerialPorts& ports,
                  const std::atomic<bool>& stop,
                  const std::function<void(const ComPortStep&)>& progress = {});
