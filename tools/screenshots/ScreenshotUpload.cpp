// SPDX-License-Identifier: GPL-3.0-or-later
#include "ScreenshotUpload.h"

#include <chrono>
#include <thread>

#include "upload/UploadView.h"

// Returns a callable that plays a fixed upload: it brings the steps to a point midway through
// flashing, hands them and the matching output to the view, then waits for the cancel flag. No
// tool is started and the port entry is ignored. The callable captures nothing, so it stays valid
// after this function returns.
UploadDlg::Run ScreenshotUploadRun() {
    return [](std::optional<ComPortEntry>, UploadView& view, const std::atomic<bool>& cancel) {
        UploadSteps steps({"TW_010227_1003.ino"}, false);
        steps.Start(steps.Find());
        steps.SetDetail(steps.Find(),
                        "ttyUSB0: Arduino Duemilanove, Nano or Pro (57600 baud bootloader)");
        steps.Finish(steps.Find());
        steps.Start(steps.Compile(0));
        steps.SetDetail(steps.Compile(0), "arduino:avr:uno");
        steps.Finish(steps.Compile(0));
        steps.Start(steps.Upload(0));
        // Has to agree with the 62% at the end of the output below.
        steps.SetPercent(steps.Upload(0), 62);
        // First call to the view, made once the steps are complete, so a reader that waits for
        // steps to appear never sees a half-built list.
        view.ShowSteps(steps.steps());
        // The numbers belong together: 27314 of 32256 bytes is 84.7 %, printed as 84%, and
        // avrdude's line repeats the 27314.
        view.ShowOutput(
            "arduino-cli compile --fqbn arduino:avr:uno --libraries "
            "/home/aquarist/Arduino/libraries --output-dir /tmp/twgen-upload-3fQx "
            "/home/aquarist/Arduino/TW_010227_1003\n"
            "Sketch uses 27314 bytes (84%) of program storage space. Maximum is 32256 bytes.\n"
            "Global variables use 1408 bytes (68%) of dynamic memory.\n"
            "avrdude -c arduino -p atmega328p -P /dev/ttyUSB0 -b 115200 -D -U "
            "flash:w:/tmp/twgen-upload-3fQx/TW_010227_1003.ino.hex:i\n\n"
            "avrdude: AVR device initialized and ready to accept instructions\n"
            "avrdude: Device signature = 0x1e950f (probably m328p)\n"
            "avrdude: writing flash (27314 bytes):\n\n"
            "Writing | ###############################                    | 62% 2.61s");
        // Returning would end the run, so it polls the flag, sleeping 5 ms a turn to leave the
        // processor free.
        while (!cancel) {
            std::this_thread::sleep_for(std::chrono::milliseconds(5));
        }
        UploadOutcome outcome;
        outcome.result = UploadOutcome::Result::Cancelled;
        return outcome;
    };
}
