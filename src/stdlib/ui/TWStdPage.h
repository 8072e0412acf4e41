// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <array>

#include "stdlib/StdConfig.h"
#include "stdlib/StdEnabling.h"
#include "stdlib/StdPageFields.h"
#include "stdlib/StdSession.h"
#include "widgets/TabPageWidget.h"

class NumberEdit;
class QAbstractButton;
class QCheckBox;
class QComboBox;
class QGroupBox;
class QRadioButton;
class QTimeEdit;
struct ProgramState;
struct Services;

// The one tab of standard mode: the light times, temperatures, timeouts,
// "Disable" boxes, unit, web banner and wavemakers of the standard sketch.
// It starts with the defaults; the saved values come only with ShowSavedValues.
class TWStdPage : public TabPageWidget {
    Q_OBJECT

public:
    // Shows the program's standard values and session; the page sets the
    // values to the defaults.
    TWStdPage(ProgramState& program, Services& services, QWidget* parent = nullptr);

    // Shows the settings' numbers, unit, web banner, times and temperatures,
    // refilling the lists when the unit differs from theirs. The "Disable"
    // boxes and what is enabled stay as they are.
    void Redraw();

    // The Generate button on this tab: reads the page (a number out of range
    // stops it with the check's message and the cursor in that field, before
    // any file is written), writes the sketch, reports the status, saves as
    // the save policy says, then runs the launch step once. The window must
    // not run the launch step again.
    GenerationResult Generate(const StatusReport& showStatus) override;

    // What Generate would write from the page as it is, beside the newest
    // standard sketch; a number out of range is reported and its field
    // focused, as Generate does. Nothing is written and the settings stay.
    GenerationPreview Preview() override;

    ::SketchName SketchName() const override;

    // After an import: the values read again, with their "Disable" boxes.
    void ShowChange(RecordsChange change) override;

    // The fields as typed and the "Disable" boxes, which reach the settings
    // at Generate.
    void ReportValues(PageValues& values) const override;

public Q_SLOTS:
    // Reset > "All / Defaults".
    void ShowDefaults() override;
    // Reset > "Saved Values".
    void ShowSavedValues() override;

private:
    QGroupBox* BuildLights();
    QGroupBox* BuildTemperatures();
    QGroupBox* BuildTimeouts();
    QGroupBox* BuildPorts();
    QGroupBox* BuildUnit();
    QGroupBox* BuildLogging();
    QGroupBox* BuildWavemakers();
    NumberEdit* AddNumber(StdNumber which, int id, const QString& name);
    QCheckBox* AddAlwaysOn(StdWavemaker which, int id, const QString& name);
    QTimeEdit* AddTime(StdLightTime which, int id, const QString& name);
    QComboBox* AddTemperature(StdTemperature which, int id, const QString& name);
    void ConnectHandlers();

    StdPageFields Fields() const;
    StdPorts DisableBoxes() const;
    // Reads the page into the settings. When a number fails, the cursor goes
    // to it and the user's change to undo is undone; false then.
    bool ReadPage(QAbstractButton* changed);
    // Puts the cursor in the first number that fails its check; false when none does.
    bool FocusFailingNumber(const StdPageFields& fields);
    void FillTemperatureLists(TemperatureUnit unit);
    void ShowSettingsState();
    void ApplyEnabling(const StdEnabling& enabling);
    void ApplyPortEnabling(const StdEnabling& enabling);
    void ApplyWavemaker(StdWavemaker wavemaker, const WavemakerControls& controls);

    void OnPortToggled(StdPort port);
    void OnWavemakerDisableToggled(StdWavemaker wavemaker, bool checked);
    void OnAlwaysOnToggled(StdWavemaker wavemaker, bool checked);
    void OnUnitChosen(QRadioButton* chosen);

    ProgramState& program_;
    StdConfig& config_;
    Services& services_;
    StdSession& session_;
    TemperatureUnit listed_ = TemperatureUnit::Fahrenheit;  // the unit the lists show

    std::array<NumberEdit*, kStdNumberCount> numbers_{};
    std::array<QTimeEdit*, kStdLightTimeCount> times_{};
    std::array<QComboBox*, kStdTemperatureCount> temperatures_{};
    std::array<QCheckBox*, kStdPortCount> disable_{};
    std::array<QCheckBox*, 2> alwaysOn_{};  // by StdWavemaker
    QRadioButton* fahrenheit_ = nullptr;
    QRadioButton* celsius_ = nullptr;
    QCheckBox* webBanner_ = nullptr;
};
