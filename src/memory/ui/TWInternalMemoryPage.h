#pragma once

#include <QDialog>

#include "memory/InternalMemoryValues.h"

class NumberEdit;
class QComboBox;
class QLabel;
class QPushButton;
struct MemoryGeneration;
struct ProgramState;
struct Services;

// "Internal Memory Values": the value of each memory location the library
// generation uses, Generate for the sketch that stores them and its Preview. Run modally
// with exec(), made anew each time; Close saves nothing.
class TWInternalMemoryPage : public QDialog {
    Q_OBJECT

public:
    // Opens on the defaults for the options' temperature unit and the saved
    // values, for the environment's library generation.
    TWInternalMemoryPage(const ProgramState& program, Services& services,
                         QWidget* parent = nullptr);

private:
    TWInternalMemoryPage(const ProgramState& program, Services& services,
                         MemoryGeneration generation, QWidget* parent);
    void ShowValue();
    ShownValue Shown() const;
    void OnLocationChosen(int row);
    void OnGenerate();
    // Pre&view...: the sketch Generate would write, shown before it writes.
    void OnPreview();
    void OnLaunch();

    const ProgramState& program_;
    Services& services_;
    const CustomColors colors_;  // the custom colour headers as the features say
    InternalMemoryValues values_;

    QComboBox* locations_ = nullptr;
    QLabel* valueLabel_ = nullptr;
    NumberEdit* value_ = nullptr;
    QLabel* temperatureLabel_ = nullptr;
    QComboBox* temperatures_ = nullptr;
    QLabel* status_ = nullptr;
    QPushButton* launch_ = nullptr;
};
