// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include "widgets/TabPageWidget.h"

class FeatureSet;
class QComboBox;
class QRadioButton;
struct ControllerOptions;
struct ProgramState;
struct Services;

// The "Controller" tab: the temperature unit, the wifi feature, the PWMSlope
// code and the portal call. Each choice reaches the options and the feature
// flags at once. Its Generate writes the features header and the controller
// sketch from the program's records.
class TWControllerPage : public TabPageWidget {
    Q_OBJECT

public:
    // Shows Fahrenheit and No, No, No until the first Refresh, which runs here.
    TWControllerPage(ProgramState& program, Services& services, QWidget* parent = nullptr);

    // The Controller Generate on the program's records, its launch step included.
    GenerationResult Generate(const StatusReport& showStatus) override;
    GenerationPreview Preview() override;
    // Reset menu: "Temperature" and "Portal" besides the two every page has.
    void Reset(int command) override;
    ::SketchName SketchName() const override;
    // The wifi and PWMSlope choices set feature flags.
    std::optional<RecordsChange> Leave() override;
    void ShowChange(RecordsChange change) override;

public Q_SLOTS:
    // After the features may have changed: portal needs wifi and PWMSlope
    // needs DisplayLEDPWM.
    void Refresh();
    // Every control from the options and the feature flags.
    void Redraw();
    // Reset menu: "All / Defaults", "Saved Values" (the stored temperature
    // unit; the other choices follow the features), "Temperature", "Portal".
    void ShowDefaults() override;
    void ShowSavedValues() override;
    void ShowDefaultTemperature();
    void ShowDefaultPortal();

Q_SIGNALS:
    // "Configure...": the window runs its portal command, as for "P&ortal...".
    void portalRequested();

private:
    QComboBox* NoYesList(int id);

    ProgramState& program_;
    Services& services_;
    ControllerOptions& options_;
    FeatureSet& features_;

    QRadioButton* fahrenheit_ = nullptr;
    QRadioButton* celsius_ = nullptr;
    QComboBox* wifi_ = nullptr;
    QComboBox* pwmSlope_ = nullptr;
    QComboBox* portal_ = nullptr;
};
