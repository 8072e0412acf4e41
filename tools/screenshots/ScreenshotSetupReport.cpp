// SPDX-License-Identifier: GPL-3.0-or-later
#include "ScreenshotSetupReport.h"

// Fills one SetupReport through a run of Add calls, each giving a section, a mark, a name and a
// detail text, then returns it by value. The text is all literal and nothing on the machine is
// looked up, so the Check Setup picture comes out the same wherever it is rendered. The renderer
// hands this function to the dialog as its check.
SetupReport ScreenshotSetupReport() {
    // Shared by the library entries below, so the folder shown and the paths under it cannot drift
    // apart. It is a std::string because the entries join it to literals with +.
    const std::string libraries = "/home/aquarist/Arduino/libraries";
    SetupReport report;
    const auto tools = CheckSection::Tools;
    const auto found = CheckMark::Found;
    report.Add(tools, found, "Arduino IDE 2",
               "/home/aquarist/.local/opt/Tidewarden Controller/"
               "arduino-ide_2.3.2_Linux_64bit.AppImage, version 2.3.2; Generate and Launch start "
               "it");
    report.Add(tools, found, "arduino-cli",
               "/home/aquarist/.local/bin/arduino-cli, version 0.35.3");
    report.Add(tools, found, "AVR core", "arduino:avr 1.8.6, installed for arduino-cli");
    report.Add(tools, found, "Compiler", "arduino-cli with the AVR core");
    // The avrdude folder stands twice in this text, once for the program and once for its
    // avrdude.conf; change both together.
    report.Add(tools, found, "avrdude",
               "/home/aquarist/.arduino15/packages/arduino/tools/avrdude/6.3.0-arduino17/bin/"
               "avrdude, version 6.3-20190619, with /home/aquarist/.arduino15/packages/arduino/"
               "tools/avrdude/6.3.0-arduino17/etc/avrdude.conf");
    const auto library = CheckSection::Libraries;
    report.Add(library, found, "Libraries folder", libraries);
    // The version has to stay within the 0.9.x that the same sentence names.
    report.Add(library, found, "Tidewarden library",
               "version 0.9.2 in " + libraries +
                   "/Tidewarden; sketches are written for the 0.9.x library");
    report.Add(library, found, "Tidewarden_Features.h",
               "in " + libraries +
                   "/Tidewarden_Features/Tidewarden_Features.h; features on: DisplayImages, "
                   "SetupExtras, DateTimeSetup, VersionMenu, DirectTempSensor, wifi, WDT, "
                   "SIMPLE_MENU");
    report.Add(library, found, "Globals.h", "in " + libraries + "/Globals");
    report.Add(library, found, "Wire.h",
               "in /home/aquarist/.arduino15/packages/arduino/hardware/avr/1.8.6/libraries/Wire");
    // The one entry marked Missing. Its text tells the user what to do and comes out as "put its
    // library in /home/aquarist/Arduino/libraries/OneWire."
    report.Add(library, CheckMark::Missing, "OneWire.h",
               "Not installed: put its library in " + libraries + "/OneWire.");
    report.Add(library, found, "Time.h", "in " + libraries + "/Time");
    report.Add(library, found, "Tidewarden.h", "in " + libraries + "/Tidewarden");
    const auto ports = CheckSection::SerialPorts;
    report.Add(ports, found, "ttyACM0", "/dev/ttyACM0: you may open it");
    // The name matches the port that the Find Controller picture selects, so both dialogs tell of
    // the same port.
    report.Add(ports, CheckMark::Warning, "ttyUSB0",
               "/dev/ttyUSB0: Permission denied; add your account to the group 'dialout' (`sudo "
               "usermod -aG dialout $USER`), then log in again");
    const auto system = CheckSection::System;
    // The path repeats the one main.cpp gives to ShownLocationStore; keep the two alike, or the
    // pictures contradict each other.
    report.Add(system, found, "Settings file",
               "/home/aquarist/.config/Brackwater/TWGen.json; its folder can be written");
    report.Add(system, found, "Keyring", "The Secret Service answers and holds TWGen's key");
    return report;
}
