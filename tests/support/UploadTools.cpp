// SPDX-License-Identifier: GPL-3.0-or-later
#include "support/UploadTools.h"

#include <filesystem>

// Passes on the tool and hex paths fixed when the tests are built, and links those tools into a
// home so that a search of its bin folder finds them.
std::string AvrdudePath() {
    return TWGEN_AVRDUDE;
}

std::string StandInToolsFolder() {
    return TWGEN_STAND_INS;
}

std::string ControllerSketchHex() {
    return TWGEN_CONTROLLER_SKETCH_HEX;
}

std::string MemorySketchHex() {
    return TWGEN_MEMORY_SKETCH_HEX;
}

void InstallUploadTools(const std::string& home, bool compiler, bool avrdude) {
    namespace fs = std::filesystem;
    const fs::path folder(home);
    fs::create_directories(folder / "bin");
    if (compiler) {
        fs::create_symlink(StandInToolsFolder() + "/arduino-cli", folder / "bin/arduino-cli");
        // The core is just an empty folder named by its version; no core files are put there.
        fs::create_directories(folder / ".arduino15/packages/arduino/hardware/avr/1.8.6");
    }
    if (avrdude) {
        fs::create_symlink(AvrdudePath(), folder / "bin/avrdude");
    }
}
