#pragma once

#include <QDialog>

#include "memory/InternalMemoryValues.h"

class NumberEdit;
class QComboBox;
class QLabel;
class QPushButton;
class FeatureSet;
struct AppSettings;
struct ArduinoEnvironment;
struct ControllerOptions;
struct Services;

// "Internal Memory Values": the value of each memory location the library
// generation uses, Generate for the sketch that stores them and its Preview. Run modally
// with exec(), made anew each time; Close saves nothing.
class TWInternalMemoryPage : public QDialog {
    Q_OBJECT

public:
    // Opens on the defaults for the options' temperature unit and the saved
    // values, for the environment's library generation.
    TWInternalMemoryPage(const AppSettings& settings, const ArduinoEnvironment& arduino,
                         const ControllerOptions& options, const FeatureSet& features,
                         Services& services, QWidget* parent = nullptr);

private:
    void ShowValue();
    ShownValue Shown() const;
    void OnLocationChosen(int row);
    // The custom colour headers as the features say.
    CustomColors Colors() const;
    void OnGenerate();
    // Pre&view...: the sketch Generate would write, shown before it writes.
    void OnPreview();
    void OnLaunch();

    const AppSettings& settings_;
    const ArduinoEnvironment& arduino_;
    const FeatureSet& features_;
    Services& services_;
    InternalMemoryValues values_;

    QComboBox* locations_ = nullptr;
    QLabel* valueLabel_ = nullptr;
    NumberEdit* value_ = nullptr;
    QLabel* temperatureLabel_ = nullptr;
    QComboBox* temperatures_ = nullptr;
    QLabel* status_ = nullptr;
    QPushButton* launch_ = nullptr;
};
