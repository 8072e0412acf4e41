// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <cstdint>
#include <string_view>

#include "sketch/RelayDevice.h"

class Prompter;
class RelayConfig;

// The warning shown when a wavemaker is put on a port other than 5 or 6
// (string table text 162).
inline constexpr int kWavemakerPortsTextId = 162;
inline constexpr std::string_view kWavemakerPortsWarning =
    "Wavemakers are designed to be on Ports 5 or 6";

// Whether the device's box on the Main Relay page is enabled while currentPort
// is on display: a limited device sits on one port at a time, Wavemaker n and
// Dosing Pump n exclude each other, and Dual ATO excludes both single ATOs.
bool IsDeviceBoxEnabled(const RelayConfig& config, RelayDevice box, int currentPort);

// Whether the page lets the device go on the port (wavemakers only on 5 and 6).
bool MayPlaceOnPort(RelayDevice device, int port);

// The user picks a device for the port: a wavemaker off ports 5 and 6 gets the
// warning and changes nothing (false); otherwise the port takes the device and
// its delay goes back to 5 (true).
bool ChooseDevice(RelayConfig& config, int port, RelayDevice device, Prompter& prompter);

// The delay the port takes from the text of the page's delay edit: its
// number, or 0 when it holds no number or one too large for a delay.
std::int32_t DelayFromText(std::string_view text);
