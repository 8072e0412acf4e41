// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <string>

// The web banner's label block with nothing stored, with LF.
inline const std::string kDefaultWebBannerLabels =
    R"(prog_char id_label[] PROGMEM = "userid";
prog_char probe1_label[] PROGMEM = "Water";
prog_char probe2_label[] PROGMEM = "Room";
prog_char probe3_label[] PROGMEM = "Not Used";
prog_char relay1_label[] PROGMEM = "ATO";
prog_char relay2_label[] PROGMEM = "Actinic";
prog_char relay3_label[] PROGMEM = "Halide";
prog_char relay4_label[] PROGMEM = "Powerhead%202";
prog_char relay5_label[] PROGMEM = "Powerhead%201";
prog_char relay6_label[] PROGMEM = "Chiller";
prog_char relay7_label[] PROGMEM = "Heater";
prog_char relay8_label[] PROGMEM = "Sump";
PROGMEM const char *webbanner_items[] = {
    id_label, probe1_label, probe2_label, probe3_label, relay1_label, relay2_label,
)"
    "\t"
    R"(relay3_label, relay4_label, relay5_label, relay6_label, relay7_label, relay8_label};
)";
