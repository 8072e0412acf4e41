// SPDX-License-Identifier: GPL-3.0-or-later
#include "memory/InternalMemoryValues.h"

#include <charconv>
#include <utility>

#include "shell/ArduinoEnvironment.h"
#include "shell/Prompter.h"
#include "shell/Services.h"
#include "shell/UpDownStep.h"

// Holds the values being edited in a memory table and turns them into a sketch. One row is on
// display at a time: View describes it for the controls, and TakeOver brings the controls' content
// back into it. Select, Generate and Preview each take over first, so an edit still in the
// controls is not lost. Generate also remembers the name of the sketch it wrote, which Launch
// later opens.
int ReadValueField(std::string_view text) {
    // Text of nothing but blanks and tabs ends here, so the trimming that follows has at least one
    // character to keep.
    const auto first = text.find_first_not_of(" \t");
    if (first == std::string_view::npos) {
        return 0;
    }
    text = text.substr(first, text.find_last_not_of(" \t") - first + 1);
    int value = 0;
    const auto [end, error] = std::from_chars(text.data(), text.data() + text.size(), value);
    // The whole text must be one number that fits an int: "-5" gives -5, while "12a", "+5" and an
    // overflowing number give 0.
    return error == std::errc{} && end == text.data() + text.size() ? value : 0;
}

int StepValue(int value, int max, StepDirection direction) {
    return UpDownStep(value, 0, max, StepEnds::Wrap, direction);
}

InternalMemoryValues::InternalMemoryValues(MemoryTable table) : table_(std::move(table)) {}

// Entry i is the label of row i, the index that Select expects.
std::vector<std::string> InternalMemoryValues::Labels() const {
    std::vector<std::string> labels;
    for (const MemoryLocation& row : table_.rows()) {
        labels.emplace_back(row.label);
    }
    return labels;
}

MemoryValueView InternalMemoryValues::View() const {
    // Needs a table with at least one row; Select keeps shown_ within range after that.
    const MemoryLocation& row = table_.rows()[shown_];
    MemoryValueView view;
    view.temperature = row.isTemperature();
    if (view.temperature) {
        const TemperatureList list = table_.ListOf(row);
        view.entries = list.EntryTexts();
        view.selected = list.Contains(row.value) ? row.value : -1;
    } else {
        view.max = row.max;
        view.fieldText = std::to_string(row.value);
    }
    return view;
}

void InternalMemoryValues::TakeOver(const ShownValue& shown) {
    MemoryLocation& row = table_.rows()[shown_];
    if (!row.isTemperature()) {
        // No limit is applied, so a negative number is stored too.
        row.value = ReadValueField(shown.fieldText);
    } else if (table_.ListOf(row).Contains(shown.selected)) {
        // With nothing selected (a saved index beyond this unit's list) the
        // location keeps the value it had.
        row.value = shown.selected;
    }
}

void InternalMemoryValues::Select(std::size_t row, const ShownValue& shown) {
    // This must run while shown_ still names the old row, or the old row's value would land in the
    // new one.
    TakeOver(shown);
    // An index past the end leaves the display where it was, though the value has been taken over.
    if (row < table_.rows().size()) {
        shown_ = row;
    }
}

GenerationResult InternalMemoryValues::Generate(const ShownValue& shown, CustomColors colors,
                                                GenerationContext& context) {
    TakeOver(shown);
    Services& services = context.services;
    const WrittenFile written =
        WriteMemorySketch(table_, colors, context.arduino.paths.SketchbookFolder, services.clock,
                          services.prompter, services.files);
    // After a failed write the earlier name stays, so Launch still has the last sketch that was
    // written.
    if (written.written) {
        sketch_ = written.name;
    }
    return FinishGeneration(written, context, [&] { return table_.Save(services.store); });
}

GenerationPreview InternalMemoryValues::Preview(const ShownValue& shown, CustomColors colors,
                                                GenerationContext& context) const {
    // Taking the value over into a copy lets the preview include the current edit without changing
    // this object.
    InternalMemoryValues copy = *this;
    copy.TakeOver(shown);
    Services& services = context.services;
    return PreviewMemorySketch(copy.table_, colors, context.arduino.paths.SketchbookFolder,
                               services.clock, services.prompter);
}

void InternalMemoryValues::Launch(const ArduinoEnvironment& arduino, ProcessLauncher& launcher,
                                  Prompter& prompter) const {
    // The name is empty until a Generate has succeeded; this is checked first, so no message about
    // Arduino appears then.
    if (sketch_.baseName.empty()) {
        return;
    }
    if (!arduino.ArduinoFound) {
        prompter.Inform("Arduino not installed, unable to launch");
        return;
    }
    arduino.LaunchSketch(sketch_, launcher, prompter);
}
