#pragma once

#include <QWidget>

class FeatureSet;
class QComboBox;
class QRadioButton;
struct ControllerOptions;

// The "Controller" tab: the temperature unit, the wifi feature, the PWMSlope
// code and the portal call. Each choice reaches the options and the feature
// flags at once.
class TWControllerPage : public QWidget {
    Q_OBJECT

public:
    // Shows Fahrenheit and No, No, No until the first Refresh, which runs here.
    TWControllerPage(ControllerOptions& options, FeatureSet& features, QWidget* parent = nullptr);

public Q_SLOTS:
    // After the features may have changed (leaving the Features tab, the portal
    // dialog closed): portal needs wifi and PWMSlope needs DisplayLEDPWM.
    void Refresh();
    // Every control from the options and the feature flags; also Reset menu
    // "Saved Values", since nothing of this page is stored.
    void Redraw();
    // Reset menu: "All / Defaults", "Temperature", "Portal".
    void ResetAll();
    void ResetTemperature();
    void ResetPortal();

Q_SIGNALS:
    // "Configure...": the window runs its portal command, as for "P&ortal...".
    void portalRequested();

private:
    QComboBox* NoYesList(int id);

    ControllerOptions& options_;
    FeatureSet& features_;

    QRadioButton* fahrenheit_ = nullptr;
    QRadioButton* celsius_ = nullptr;
    QComboBox* wifi_ = nullptr;
    QComboBox* pwmSlope_ = nullptr;
    QComboBox* portal_ = nullptr;
};
