// SPDX-License-Identifier: GPL-3.0-or-later
#include "program/PageValues.h"

#include "program/ProgramState.h"
#include "shell/Prompter.h"
#include "shell/StoreImage.h"
#include "sketch/ControllerSettings.h"
#include "sketch/GenerationRules.h"

namespace {

// The standard page's values with its fields read in; nothing when a number
// fails the check.
std::optional<StdConfig> StandardValues(const PageValues& values) {
    // Until the page has put its fields in, the record is used as it stands, with no number check.
    if (!values.standardPage) {
        return values.standard;
    }
    std::optional<StdConfig> read = PageFieldsRead(values.standardPage->fields, values.standard);
    if (read) {
        // The boxes are taken over only after every number has passed, in the same order as in
        // SavePageValues.
        read->disabled = values.standardPage->disableBoxes;
    }
    return read;
}

// The generation rules work on copies of the features and relay, so the page keeps its own choices
// while the store gets the adjusted ones. Options and menu are passed on unchanged.
bool SaveDevelopment(const PageValues& values, SettingsStore& store) {
    FeatureSet features = values.features;
    RelayConfig relay = values.relay;
    ApplyGenerationRules(features, relay);
    return SaveControllerSettings({features, relay, values.options, values.menu}, store);
}

}  // namespace

// The standard page's fields start out empty, so a save uses the program's standard record until
// the page supplies them.
PageValues PageValues::Of(const ProgramState& program, LibraryMode mode) {
    return {mode,         program.features, program.relay, program.options,
            program.menu, program.standard, std::nullopt};
}

PageSave SavePageValues(const PageValues& values, SettingsStore& store, Prompter& prompter) {
    if (values.mode == LibraryMode::Development) {
        return SaveDevelopment(values, store) ? PageSave::Saved : PageSave::NotKept;
    }
    StdConfig standard = values.standard;
    if (values.standardPage) {
        // Unlike the check in StandardValues, this one is given the prompter. A failure returns
        // before anything is written to the store.
        if (!ReadPageFields(values.standardPage->fields, standard, prompter)) {
            return PageSave::Refused;
        }
        standard.disabled = values.standardPage->disableBoxes;
    }
    return standard.Save(store) ? PageSave::Saved : PageSave::NotKept;
}

std::optional<std::vector<StoredValue>> PageValuesToSave(const PageValues& values) {
    // An image in memory keeps every value written.
    StoreImage image;
    if (values.mode == LibraryMode::Development) {
        // The same routine as the real save fills the image, so the values include what the
        // generation rules change. The result is dropped because only the image's contents are
        // wanted.
        static_cast<void>(SaveDevelopment(values, image));
        return image.ReadAll();
    }
    const std::optional<StdConfig> standard = StandardValues(values);
    if (!standard) {
        return std::nullopt;
    }
    static_cast<void>(standard->Save(image));
    return image.ReadAll();
}
