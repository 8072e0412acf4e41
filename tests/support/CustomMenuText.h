// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <string>

// The code the "Lights" > "Turn On" predefined function adds, with LF.
inline const std::string kLightsOnSnippet =
    R"(Tidewarden.Relay.RelayMaskOn = Tidewarden.LightsOnPorts;
#ifdef RelayExp
for ( byte i = 0; i < MAX_RELAY_EXPANSION_MODULES; i++ )
{
    Tidewarden.Relay.RelayMaskOnE[i] = Tidewarden.LightsOnPortsE[i];
}
#endif  // RelayExp
Tidewarden.Relay.Write();
)";

// The custom menu code of the six default entries, with LF.
inline const std::string kSixEntryMenu = R"(#include <avr/pgmspace.h>
prog_char menu0_label[] PROGMEM = "Item 1";
prog_char menu1_label[] PROGMEM = "Item 2";
prog_char menu2_label[] PROGMEM = "Item 3";
prog_char menu3_label[] PROGMEM = "Item 4";
prog_char menu4_label[] PROGMEM = "Item 5";
prog_char menu5_label[] PROGMEM = "Item 6";
PROGMEM const char *menu_items[] = {
menu0_label, menu1_label, menu2_label, menu3_label, menu4_label, menu5_label  };

void MenuEntry1()
{
Tidewarden.DisplayMenuEntry("Item 1");

}
void MenuEntry2()
{
Tidewarden.DisplayMenuEntry("Item 2");

}
void MenuEntry3()
{
Tidewarden.DisplayMenuEntry("Item 3");

}
void MenuEntry4()
{
Tidewarden.DisplayMenuEntry("Item 4");

}
void MenuEntry5()
{
Tidewarden.DisplayMenuEntry("Item 5");

}
void MenuEntry6()
{
Tidewarden.DisplayMenuEntry("Item 6");

}

)";
