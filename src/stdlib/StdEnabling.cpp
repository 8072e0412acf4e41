// SPDX-License-Identifier: GPL-3.0-or-later
#include "stdlib/StdEnabling.h"

namespace {

// Derives which controls the page enables from the disable boxes and the wavemaker intervals, and
// applies clicks on a wavemaker's two boxes to the settings. An interval of 0 is itself the
// "Always On" state; no separate flag is stored. PartsOf ties a wavemaker to its port and
// interval, so both click handlers serve either one.
struct WavemakerParts {
    StdPort port;
    StdNumber interval;
};

WavemakerParts PartsOf(StdWavemaker wavemaker) {
    return wavemaker == StdWavemaker::WM1 ? WavemakerParts{StdPort::WM1, StdNumber::WM1Interval}
                                          : WavemakerParts{StdPort::WM2, StdNumber::WM2Interval};
}

bool IsSet(const StdPorts& ports, StdPort port) {
    return ports[static_cast<std::size_t>(port)];
}

}  // namespace

// In use with interval 200, a wavemaker gets enabled, enabled, unchecked; with 0 it gets disabled,
// enabled, checked. Disabling turns both controls off but leaves the check mark following the
// interval.
WavemakerControls WavemakerRule(bool disabled, int interval) {
    return {interval != 0 && !disabled, !disabled, interval == 0};
}

StdEnabling EnablingRules(const StdPorts& disableBoxes, int wm1Interval, int wm2Interval) {
    StdEnabling enabling;
    enabling.atoTimeout = !IsSet(disableBoxes, StdPort::ATO);
    enabling.standardLights = !IsSet(disableBoxes, StdPort::StdLights);
    enabling.metalHalides = !IsSet(disableBoxes, StdPort::MHLights);
    enabling.chiller = !IsSet(disableBoxes, StdPort::Chiller);
    enabling.heater = !IsSet(disableBoxes, StdPort::Heater);
    enabling.wm1 = WavemakerRule(IsSet(disableBoxes, StdPort::WM1), wm1Interval);
    enabling.wm2 = WavemakerRule(IsSet(disableBoxes, StdPort::WM2), wm2Interval);
    return enabling;
}

StdEnabling EnablingRules(const StdConfig& config) {
    return EnablingRules(config.disabled, config.number(StdNumber::WM1Interval),
                         config.number(StdNumber::WM2Interval));
}

WavemakerControls WavemakerDisableClicked(StdWavemaker wavemaker, bool checked, StdConfig& config) {
    const WavemakerParts parts = PartsOf(wavemaker);
    config.disabled[static_cast<std::size_t>(parts.port)] = checked;
    return WavemakerRule(checked, config.number(parts.interval));
}

void AlwaysOnClicked(StdWavemaker wavemaker, bool checked, StdConfig& config,
                     AlwaysOnMemory& memory) {
    const WavemakerParts parts = PartsOf(wavemaker);
    int& interval = config.number(parts.interval);
    int& kept = memory.intervals[static_cast<std::size_t>(wavemaker)];
    // The interval has to be kept before it is zeroed, as the settings hold no other copy.
    if (checked) {
        kept = interval;
        interval = 0;
    } else {
        // A memory still at its initial 0 falls back to the default, 354 for WM2.
        interval = kept > 0 ? kept : StdDefaultNumber(parts.interval);
    }
}
