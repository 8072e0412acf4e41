// SPDX-License-Identifier: GPL-3.0-or-later
#include "support/UploadTools.h"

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
