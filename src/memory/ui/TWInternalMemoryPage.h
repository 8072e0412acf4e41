// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <QDialog>
#include <QString>
#include <functional>
#include <optional>
#include <string>

#include "memory/InternalMemoryValues.h"

class MemoryTable;
class NumberEdit;
class QComboBox;
class QLabel;
class QPushButton;
struct MemoryGeneration;
struct ProgramState;
struct Services;

// The dialog's Upload, which the window provides: writes the sketch with
// generate and uploads it, its status to showStatus. whyNot: why nothing can
// compile here (Upload is then disabled and says so).
struct MemoryUpload {
    std::function<void(QWidget* dialog, const std::function<GenerationResult()>& generate,
                       const MemoryTable& values,
                       const std::function<void(const QString&)>& showStatus)>
        run;
    std::optional<std::string> whyNot;
};

// "Internal Memory Values": the value of each memory location the library
// generation uses, Generate for the sketch that stores them and its Preview. Run modally
// with exec(), made anew each time; Close saves nothing.
class TWInternalMemoryPage : public QDialog {
    Q_OBJECT

public:
    // Opens on the defaults for the options' temperature unit and the saved
    // values, for the environment's library generation. Without an upload's
    // run there is no Upload button.
    TWInternalMemoryPage(const ProgramState& program, Services& services, QWidget* parent = nullptr,
                         MemoryUpload upload = {});

private:
    TWInternalMemoryPage(const ProgramState& program, Services& services,
                         MemoryGeneration generation, QWidget* parent, MemoryUpload upload);
    void ShowValue();
    ShownValue Shown() const;
    void OnLocationChosen(int row);
    void OnGenerate();
    GenerationResult GenerateSketch();
    void OnUpload();
    // Pre&view...: the sketch Generate would write, shown before it writes.
    void OnPreview();
    void OnLaunch();

    const ProgramState& program_;
    Services& services_;
    MemoryUpload upload_;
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
