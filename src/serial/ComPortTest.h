#pragma once

#include <atomic>
#include <functional>
#include <string>
#include <string_view>
#include <vector>

#include "serial/ComPortEntry.h"
#include "shell/SerialPorts.h"

// The status text while a port is tested: "Testing ttyUSB0 ...".
std::string TestingStatus(const std::string& name);
// The status text after the last port.
inline constexpr std::string_view kTestDoneStatus = "Done";

// Tests every entry in order: each is reported through status, then probed at
// 115200 baud and, when no controller answered there, at 57600 baud; a port
// without a controller keeps the reason. The stop flag is read before each
// attempt; when it is set the test ends at once and returns false, and the
// entries are not to be used. True when every port was tested, after "Done".
bool TestComPorts(std::vector<ComPortEntry>& entries, SerialPorts& ports,
                  const std::atomic<bool>& stop,
                  const std::function<void(const std::string&)>& status);
