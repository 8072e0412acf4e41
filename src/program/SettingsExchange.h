// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <functional>
#include <optional>
#include <string>
#include <string_view>

#include "program/SettingsExport.h"

class FileReplacer;
class Prompter;
class SettingsStore;

// Turns an export into its file's text and back (the program's is JSON).
class SettingsExportCodec {
public:
    virtual ~SettingsExportCodec() = default;

    virtual std::string Text(const SettingsExport& content) = 0;
    virtual ExportParse Parse(std::string_view text) = 0;
};

// "Export Settings": the export's text replaces the file whole (ReplaceFile).
// False after the failure has been shown.
bool ExportSettingsFile(std::string_view path, SettingsStore& store, FileReplacer& files,
                        SettingsExportCodec& codec, Prompter& prompter);

// Whether an import asks before it writes (the window) or tells what it
// wrote (a headless run).
enum class SettingsImportMode { Ask, Tell };

// How an import that changes the "Features" section writes them into the
// features header, so that the installed header does not replace them at the
// next start (SaveImportedFeatures); false after its failure was shown.
using FeaturesHeaderRewrite = std::function<bool()>;

inline constexpr std::string_view kFeaturesHeaderToBeRewritten =
    "The features header Tidewarden_Features.h will be rewritten with the imported features.";
inline constexpr std::string_view kFeaturesHeaderRewritten =
    "The features header Tidewarden_Features.h is rewritten with the imported features.";

enum class SettingsImportOutcome {
    Imported,
    HeaderNotWritten,  // imported, but the features header could not be rewritten
    Unchanged,         // the file holds what is stored already
    Declined,          // the user answered No
    Refused,           // not an export, a newer format or a bad value; nothing written
    NotSaved,          // the store could not keep the values
};

// "Import Settings": reads the file, refuses it with a message naming the
// problem, else shows the changes (each value as the user knows it, old →
// new, beside it as the file holds it) and, asked or told by the mode, writes
// them all in one batch. When they change features, the question or the
// account says so and the features header is rewritten after the batch. The
// store is unchanged unless Imported or HeaderNotWritten.
SettingsImportOutcome ImportSettingsFile(std::string_view path, SettingsStore& store,
                                         SettingsExportCodec& codec, Prompter& prompter,
                                         SettingsImportMode mode,
                                         const FeaturesHeaderRewrite& rewriteHeader);

// File > "Export Settings...": the user chooses the file to write, then the
// export is written. False when cancelled or after the failure has been shown.
bool ExportSettingsToChosenFile(SettingsStore& store, FileReplacer& files,
                                SettingsExportCodec& codec, Prompter& prompter);

// File > "Import Settings...": the user chooses the file, which is imported
// asking before it writes. Nothing when the choice was cancelled.
std::optional<SettingsImportOutcome> ImportSettingsFromChosenFile(
    SettingsStore& store, SettingsExportCodec& codec, Prompter& prompter,
    const FeaturesHeaderRewrite& rewriteHeader);
