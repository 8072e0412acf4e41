// SPDX-License-Identifier: GPL-3.0-or-later
#include "program/SettingsExchange.h"

#include "features/FeatureSet.h"
#include "shell/Generation.h"
#include "shell/Prompter.h"
#include "shell/SettingsStore.h"
#include "shell/TextFile.h"

namespace {

// How the file choices list export files.
constexpr const char* kExportFilterName = "TWGen Settings";
constexpr const char* kExportPattern = "*.json";

// The changes a question lists; the rest are counted.
constexpr std::size_t kListedChanges = 20;

// One line a change, up to the limit, then how many more there are.
std::string ChangeLines(const std::vector<SettingChange>& changes, std::size_t limit) {
    // With 23 changes and a limit of 20, twenty lines are followed by "… and 3 more". A limit
    // equal to the number of changes lists them all and adds no such line.
    std::string lines;
    for (std::size_t i = 0; i < changes.size() && i < limit; ++i) {
        lines += (i > 0 ? "\n" : "") + SettingChangeText(changes[i]);
    }
    if (changes.size() > limit) {
        lines += "\n… and " + std::to_string(changes.size() - limit) + " more";
    }
    return lines;
}

// The export the file holds, or why it may not be imported.
Result<SettingsExport> ReadSettingsExport(std::string_view path, SettingsExportCodec& codec) {
    const Result<std::optional<std::string>> disk = ReadDiskFile(path);
    if (!disk) {
        return Fail(disk.reason());
    }
    // Two different failures: the outer result fails when reading went wrong, while an empty
    // optional inside a good result means that the file is absent.
    if (!*disk) {
        return Fail("There is no such file.");
    }
    ExportParse parsed = codec.Parse(**disk);
    // The check also accepts a failed parse and turns its fault into a message. Content is
    // therefore only taken out of parsed below, once it is known to be there.
    if (const Result<void> checked = CheckSettingsImport(parsed); !checked) {
        return Fail(checked.reason());
    }
    return std::move(parsed).value();
}

// One change in the section is enough, since the header is rewritten as a whole or not at all.
bool ChangesFeatures(const std::vector<SettingChange>& changes) {
    for (const SettingChange& change : changes) {
        if (change.section == FeatureSet::kSection) {
            return true;
        }
    }
    return false;
}

// The lines, then the note after a blank line when there is one.
std::string WithNote(std::string text, std::string_view note) {
    if (!note.empty()) {
        text += "\n\n" + std::string(note);
    }
    return text;
}

// Asks before the changes are written: every change in the list, the first
// ones in the text.
bool AskToImport(const std::string& file, const std::vector<SettingChange>& changes,
                 std::string_view note, Prompter& prompter) {
    // The question is prepared in two forms for the prompter: the list has a row for each change,
    // with its worded and its stored form, while the plain text stops after kListedChanges lines.
    // Both carry the same lead and note.
    ListQuestion list{"Import these settings from " + file + "?", {}, std::string(note)};
    for (const SettingChange& change : changes) {
        list.rows.push_back({SettingChangeText(change), SettingChangeStoredText(change)});
    }
    const std::string text =
        WithNote(list.lead + "\n\n" + ChangeLines(changes, kListedChanges), note);
    return prompter.AskOverList(text, list, MessageIcon::Question);
}

}  // namespace

bool ExportSettingsFile(std::string_view path, SettingsStore& store, FileReplacer& files,
                        SettingsExportCodec& codec, Prompter& prompter) {
    // The export's text is complete before the replacement of the file begins.
    const Result<void> written =
        ReplaceTextFile(files, path, codec.Text(BuildSettingsExport(store)));
    if (written) {
        return true;
    }
    prompter.Inform("Unable to export the settings:\n\n" + written.reason());
    return false;
}

// Runs in a fixed order: read and check, compare with the store, ask if the mode says so, write
// the batch, then rewrite the header. Each return before the batch leaves the store as it was, and
// the outcome tells the caller which step ended the import.
SettingsImportOutcome ImportSettingsFile(std::string_view path, SettingsStore& store,
                                         SettingsExportCodec& codec, Prompter& prompter,
                                         SettingsImportMode mode,
                                         const FeaturesHeaderRewrite& rewriteHeader) {
    const std::string file(path);
    const Result<SettingsExport> content = ReadSettingsExport(path, codec);
    if (!content) {
        prompter.Inform("The settings could not be imported from " + file + ":\n\n" +
                        content.reason() + "\n\nNothing was changed.");
        return SettingsImportOutcome::Refused;
    }
    const std::vector<SettingChange> changes = SettingsImportChanges(*content, store);
    if (changes.empty()) {
        prompter.Inform("The settings in " + file +
                        " are those saved already; nothing was changed.");
        return SettingsImportOutcome::Unchanged;
    }
    // An empty rewriteHeader means that the caller wants no header written. Testing it here keeps
    // the notes about the header out of the messages and keeps the empty function from being
    // called, which would throw.
    const bool rewrite = rewriteHeader && ChangesFeatures(changes);
    if (mode == SettingsImportMode::Ask &&
        !AskToImport(file, changes, rewrite ? kFeaturesHeaderToBeRewritten : "", prompter)) {
        return SettingsImportOutcome::Declined;
    }
    SettingsBatch batch(store);
    for (const SettingChange& change : changes) {
        // The type held by the variant picks the write call, so an integer is stored as an integer
        // and a text as a text.
        if (const int* number = std::get_if<int>(&change.after)) {
            batch.WriteInt(change.section, change.name, *number);
        } else {
            batch.WriteString(change.section, change.name, std::get<std::string>(change.after));
        }
    }
    // The batch must end successfully before anything is reported as imported or the header is
    // touched; otherwise both would speak for values the store did not keep.
    if (!batch.End()) {
        prompter.Inform(kSettingsNotSaved);
        return SettingsImportOutcome::NotSaved;
    }
    // In Ask mode the question has already shown the changes, so only Tell gives an account, and
    // it lists every change without a limit.
    if (mode == SettingsImportMode::Tell) {
        prompter.Inform(
            WithNote("Imported from " + file + ":\n\n" + ChangeLines(changes, changes.size()),
                     rewrite ? kFeaturesHeaderRewritten : ""));
    }
    // The settings are already stored at this point and are not rolled back when the header fails,
    // hence an outcome of its own.
    if (rewrite && !rewriteHeader()) {
        return SettingsImportOutcome::HeaderNotWritten;
    }
    return SettingsImportOutcome::Imported;
}

bool ExportSettingsToChosenFile(SettingsStore& store, FileReplacer& files,
                                SettingsExportCodec& codec, Prompter& prompter) {
    const FileSaveRequest request{
        "Export Settings", kExportFilterName, kExportPattern, "json", "TWGen-settings.json", ""};
    const std::optional<std::string> path = prompter.ChooseFileToSave(request);
    // A cancelled choice skips the export and returns false, the same answer as a failed export,
    // so the caller cannot tell the two apart.
    return path && ExportSettingsFile(*path, store, files, codec, prompter);
}

std::optional<SettingsImportOutcome> ImportSettingsFromChosenFile(
    SettingsStore& store, SettingsExportCodec& codec, Prompter& prompter,
    const FeaturesHeaderRewrite& rewriteHeader) {
    const FileOpenRequest request{"Import Settings", kExportFilterName, kExportPattern, "", ""};
    const std::optional<std::string> path = prompter.ChooseFileToOpen(request);
    // Cancelling the file choice gives no outcome at all, whereas Declined means that a file was
    // read and the user then said no to its changes.
    if (!path) {
        return std::nullopt;
    }
    return ImportSettingsFile(*path, store, codec, prompter, SettingsImportMode::Ask,
                              rewriteHeader);
}
