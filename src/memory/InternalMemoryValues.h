// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <cstddef>
#include <string>
#include <string_view>
#include <vector>

#include "memory/MemorySketch.h"
#include "memory/MemoryTable.h"
#include "shell/Generation.h"
#include "shell/UpDownStep.h"

struct ArduinoEnvironment;
class ProcessLauncher;
class Prompter;

// The note at the top of the Internal Memory Values dialog.
inline constexpr std::string_view kInternalMemoryNote =
    "This screen allows you to set the Internal Memory values. You must generate and upload "
    "this file separately from your PDE / INO file.  Upload this file first, then upload your "
    "PDE / INO file.  Select the memory location and change the value.  Once you have set the "
    "values you want, click GENERATE.";

// What the value controls show for the location on display.
struct MemoryValueView {
    bool temperature = false;
    std::vector<std::string> entries;  // a temperature location's list
    int selected = -1;                 // the entry at its value, -1 when none is
    int max = 0;                       // a number location's field runs from 0 to max
    std::string fieldText;             // a number location's value
};

// What the value controls hold when the dialog takes the value over.
struct ShownValue {
    std::string fieldText;  // a number location: the value field's text
    int selected = -1;      // a temperature location: the entry selected, -1 for none
};

// The value field read as a signed integer; 0 when it holds no number.
int ReadValueField(std::string_view text);

// One step of the value field's up-down control, wrapping around at 0 and max.
int StepValue(int value, int max, StepDirection direction);

// The Internal Memory Values dialog without its window: the table it opened
// on, the location on display, and the sketch the last successful Generate
// wrote (for Launch).
class InternalMemoryValues {
public:
    // Opens on the table as given (the saved values over the defaults).
    explicit InternalMemoryValues(MemoryTable table);

    const MemoryTable& table() const { return table_; }
    std::size_t shownRow() const { return shown_; }
    const SketchName& sketch() const { return sketch_; }

    // The labels of the location list, in table order.
    std::vector<std::string> Labels() const;

    // How the value controls are set up for the location on display.
    MemoryValueView View() const;

    // Stores the shown value into the location on display. A typed number is
    // kept as typed, even above the field's range.
    void TakeOver(const ShownValue& shown);

    // Takes the shown value over, then puts another location on display.
    void Select(std::size_t row, const ShownValue& shown);

    // Takes the shown value over and writes the sketch; on success the status
    // and Launch, then the values saved as the save policy says. No launch
    // step: the dialog's Launch button starts the IDE.
    GenerationResult Generate(const ShownValue& shown, CustomColors colors,
                              GenerationContext& context);

    // The sketch Generate would write with the shown value taken over, built
    // in memory: nothing is written or saved, and these values stay as they are.
    GenerationPreview Preview(const ShownValue& shown, CustomColors colors,
                              GenerationContext& context) const;

    // Starts the IDE on the sketch last generated.
    void Launch(const ArduinoEnvironment& arduino, ProcessLauncher& launcher,
                Prompter& prompter) const;

private:
    MemoryTable table_;
    std::size_t shown_ = 0;
    SketchName sketch_;
};
