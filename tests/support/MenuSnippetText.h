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
