// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <chrono>
#include <string>
#include <string_view>
#include <vector>

#include "shell/ProcessRunner.h"
#include "shell/SerialPorts.h"

class AvrdudeProgress;

// What went wrong in a flash that failed, from avrdude's output (the
// messages of avrdude 6 and 7 alike) and how far its bars came.
struct AvrdudeFault {
    enum class Kind {
        NotInSync,         // the bootloader did not answer: nothing was written
        StoppedWriting,    // it stopped answering while the flash was written
        StoppedVerifying,  // it stopped answering while the flash was read back
        Mismatch,          // the flash read back differs from the hex
        PermissionDenied,  // the user may not open the device
        Busy,              // another program holds the device
        NoDevice,          // the device is gone
        Other,             // detail holds avrdude's first error line
    };

    Kind kind = Kind::Other;
    std::string detail;
};

AvrdudeFault ClassifyAvrdudeOutput(std::string_view output, const AvrdudeProgress& progress);

// The port a flash ran on, as its failure sentences name it.
struct FlashPort {
    std::string name;                 // "ttyUSB0"
    std::string device;               // "/dev/ttyUSB0"
    std::string group;                // the device's group, when known
    std::vector<PortHolder> holders;  // the programs holding it, when known
};

// How long avrdude may take for one flash: writing and reading back 32 KiB at
// 57600 baud takes about 15 seconds; a bootloader that does not answer makes
// avrdude give up within 10.
inline constexpr std::chrono::milliseconds kFlashTimeout = std::chrono::seconds(120);

// The one sentence for a flash that failed: what happened and, where the
// bootloader was reached, that the controller keeps its bootloader, so a
// retry is safe.
std::string FlashFailureSentence(const RunResult& result, const AvrdudeProgress& progress,
                                 const FlashPort& port);
