// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <array>

#include "resources/RelayPageIds.h"
#include "sketch/RelayConfig.h"
#include "widgets/TabPageWidget.h"

class NumberEdit;
class QCheckBox;
class QGroupBox;
class QPushButton;
struct Services;

// The "Main Relay" tab: what is plugged into each of the eight ports, the
// delay of a late-switched port, and the ports each mode toggles. Every
// choice reaches the relay settings at once, the mode boxes included.
class TWRelayPage : public TabPageWidget {
    Q_OBJECT

public:
    // Starts the run's relay settings as the window does: the saved devices
    // and delays, the default masks, port 1 on display.
    TWRelayPage(RelayConfig& config, Services& services, QWidget* parent = nullptr);

    // The port whose device and delay are on display, 1 to 8.
    int currentPort() const { return currentPort_; }

    // Reset menu: "Ports" and the four modes besides the two every page has.
    void Reset(int command) override;
    // After an import: the saved settings, port 1 on display.
    void ShowChange(RecordsChange change) override;

public Q_SLOTS:
    // Every control from the relay settings.
    void Redraw();
    // Reset menu: "All / Defaults", "Saved Values", "Ports".
    void ShowDefaults() override;
    void ShowSavedValues() override;
    void ShowDefaultPorts();
    // Reset menu: "Feeding Mode", "Water Change Mode", "Overheat", "Lights On".
    void ShowDefaultMask(RelayMode mode);

private:
    static constexpr int kModeCount = 4;
    static constexpr int kDeviceCount =
        RelayPageIds::kLastDeviceBox - RelayPageIds::kFirstDeviceBox + 1;

    QGroupBox* BuildPorts();
    QGroupBox* BuildDevices();
    QGroupBox* BuildModes();
    void SetTabOrder();

    void SelectPort(int port);
    void PressDevice(RelayDevice device);
    void ShowDelay();
    void ChangeDelay(const QString& text);
    void ToggleModePort(RelayMode mode, int port, bool ticked);

    RelayConfig& config_;
    Services& services_;
    int currentPort_ = 1;

    std::array<QPushButton*, RelayConfig::kPortCount> portButtons_{};
    std::array<QCheckBox*, kDeviceCount> deviceBoxes_{};
    NumberEdit* delayEdit_ = nullptr;
    // By mode, then port 1 to 8.
    std::array<std::array<QCheckBox*, RelayConfig::kPortCount>, kModeCount> modeBoxes_{};
};
