// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <atomic>
#include <chrono>
#include <optional>
#include <string>
#include <vector>

#include "serial/ComPortEntry.h"
#include "shell/GeneratedFile.h"
#include "shell/Policies.h"
#include "upload/UploadTools.h"

class Pause;
class SerialPorts;
class SignatureReader;
class ProcessRunner;
class TemporaryFolders;
class UploadView;

// How long one compile may take: arduino-cli's first compile for a board
// builds the whole core.
inline constexpr std::chrono::milliseconds kCompileTimeout = std::chrono::minutes(10);

// How long the memory sketch is given to store its values before the
// controller sketch is flashed (whose start resets the board). After avrdude
// leaves the bootloader, the sketch starts within a second (optiboot hands
// over after its 16 ms watchdog, the older bootloader at once); its setup()
// starts the display (well under a second) and then writes every location
// to the EEPROM at about 3.4 ms a byte: under half a second for the 62
// locations and the check value. 3 seconds covers all of it with room.
inline constexpr std::chrono::milliseconds kMemoryStoreWait = std::chrono::seconds(3);

// What one upload is asked to do.
struct UploadRequest {
    // The sketches in upload order.
    std::vector<SketchName> sketches;
    // The first sketch is the memory sketch: the values are on the board once
    // it is flashed, and a sketch after it waits until they are stored.
    bool firstIsMemory = false;
    // The port to use (found in this run, picked, or given): it is still
    // probed. Without one the ports are searched.
    std::optional<ComPortEntry> port;
    BoardChoice board = BoardChoice::Detect;
    std::string sketchbookFolder;
    UploadTools tools;
};

// The services an upload works through.
struct UploadServices {
    ProcessRunner& tools;  // the compiler and avrdude, run with LC_ALL=C
    SerialPorts& ports;
    SignatureReader& signatures;
    TemporaryFolders& folders;
    Pause& pause;
    UploadView& view;
};

struct UploadOutcome {
    enum class Result {
        Uploaded,
        Failed,      // sentence says why; nothing was flashed after the failed step
        Cancelled,   // the cancel flag was set; the tool running was ended
        ChoosePort,  // the search found several controllers: ports holds them
    };

    Result result = Result::Failed;
    std::string sentence;             // Failed: the one sentence for the user
    std::string status;               // Uploaded: "Uploaded TW_010227_1003.ino to ttyUSB0 in 14 s"
    ComPortEntry port;                // the port used, once the controller was found
    std::vector<ComPortEntry> ports;  // the ports the search tested (ChoosePort: those found)
    bool memoryUploaded = false;      // the memory sketch was flashed and verified
};

// "Uploaded TW_010227_1003.ino to ttyUSB0 in 14 s"; with the memory sketch
// first, "Uploaded Memory_010227_1003.ino and TW_010227_1003.ino to ...".
std::string UploadedStatus(const std::vector<SketchName>& sketches, std::string_view portName,
                           std::chrono::seconds took);

// Finds the controller and tells its board (the search, or the port given,
// probed at 115200 and then 57600 baud with the chip's signature read in the
// same session), compiles every sketch into a private temporary folder of
// its own, then flashes the application hex of each in turn, waiting after
// the memory sketch until it has stored its values. A step that fails stops
// the upload; the folders are removed whatever the end.
UploadOutcome RunUpload(const UploadRequest& request, UploadServices& services,
                        const std::atomic<bool>& cancel);
