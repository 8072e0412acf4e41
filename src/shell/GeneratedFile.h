// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <ctime>
#include <functional>
#include <stdexcept>
#include <string>
#include <string_view>
#include <utility>

#include "shell/FollowLinks.h"

class Clock;
class FileReplacer;
class Prompter;

// Why a generated file could not be written; the text names the file.
class FileError : public std::runtime_error {
public:
    using std::runtime_error::runtime_error;
    // A text that leaves out the system's reason, and that reason, naming the file.
    FileError(const std::string& text, std::string systemReason)
        : std::runtime_error(text), systemReason_(std::move(systemReason)) {}

    // Empty when the text gives the reason itself.
    const std::string& systemReason() const { return systemReason_; }

private:
    std::string systemReason_;
};

// A sketch's name, extension and full path, as the status text and the IDE
// launch need them.
struct SketchName {
    std::string baseName;   // e.g. TW_032912_0134
    std::string extension;  // ".ino" or ".pde"
    std::string path;       // the file's full path
};

// Where a generated file goes: into its file on disk, which the replacer
// puts in place (a replacer converts to this destination), or into memory
// only (a preview: no folder or file is made, nothing can fail).
class FileDestination {
public:
    FileDestination(FileReplacer& files) : files_(&files) {}
    static FileDestination Memory() { return FileDestination(); }

    bool onDisk() const { return files_ != nullptr; }
    // The replacer of a destination on disk.
    FileReplacer& files() const { return *files_; }

private:
    FileDestination() = default;

    FileReplacer* files_ = nullptr;
};

// One write of a generated file: one time stamp for its name, folder and banner,
// a sketch folder of its own name, and the bytes exactly as given. The bytes are
// kept until the write finishes, then replace the file whole (ReplaceFile), so a
// failed write or a power cut leaves the previous file as it was. Where the
// target is a symbolic link, the file it points to is replaced and the link kept.
class GeneratedFile {
public:
    GeneratedFile(Clock& clock, FileDestination destination);
    GeneratedFile(const GeneratedFile&) = delete;
    GeneratedFile& operator=(const GeneratedFile&) = delete;

    // Takes the stamp, forms baseName (prefix plus "%m%d%y_%H%M"); on disk
    // creates sketchbookFolder/baseName/ with its parents and starts the file
    // baseName plus extension in it. An existing file that may not be written
    // is refused. Throws FileError.
    void Start(std::string_view prefix, std::string_view sketchbookFolder,
               std::string_view extension);

    // Takes the stamp; on disk creates folder with its parents and starts the
    // file there with the fixed name. Throws FileError.
    void StartNamed(std::string_view folder, std::string_view fileName);

    // The stamp in a strftime format.
    std::string Date(const char* format) const;

    // The banner shared by the sketches: version, date, name and extension.
    std::string Banner() const;

    // Appends the bytes. Throws FileError when no file was started.
    void Write(std::string_view text);

    // The file holds a secret: it is written readable by the user alone.
    // Takes effect when the write finishes.
    void KeepPrivate() { private_ = true; }

    // On disk, replaces the file with the bytes. Throws FileError when what
    // was written cannot be kept.
    void Finish();

    // The box of a failed write: the lead text, then the reason cut to 259
    // bytes; the system's reason beside it when the reason leaves it out.
    static void ReportFailure(Prompter& prompter, std::string_view lead, std::string_view reason,
                              std::string_view systemReason = {});

    // The bytes written, kept in memory.
    const std::string& text() const { return text_; }
    const std::tm& stamp() const { return stamp_; }
    const std::string& baseName() const { return baseName_; }
    const std::string& extension() const { return extension_; }
    const std::string& folder() const { return folder_; }
    const std::string& path() const { return path_; }
    SketchName sketchName() const { return {baseName_, extension_, path_}; }

private:
    void TakeStamp();
    void Open();
    void CreateFolder();
    // Refuses a target that is no file or may not be written.
    void CheckTarget();
    // Drops what was written and throws FileError with the reason.
    [[noreturn]] void Fail(const std::string& reason);

    Clock& clock_;
    FileDestination destination_;
    std::string text_;  // what was written so far; kept after the write in memory
    std::tm stamp_{};
    std::string baseName_;
    std::string extension_;
    std::string folder_;
    std::string path_;
    FoundFile target_;   // the file the path leads to, as found when the write started
    bool open_ = false;  // started and not yet finished
    bool private_ = false;
};

// The lead of the box shown when a controller or memory sketch cannot be written.
inline constexpr std::string_view kSketchFailureLead = "Unable to generate file:\n\n";

// What one write of a generated file left: whether it was written, and its
// name, formed when the file was started (so known after a failure too).
struct WrittenFile {
    bool written = false;
    SketchName name;
    std::string text;  // the bytes, for a file built in memory
};

// The one way a generated file is written: write starts the file and fills
// it, then the file is finished. A FileError is shown as failureLead and its
// reason.
WrittenFile WriteGeneratedFile(GeneratedFile& file, Prompter& prompter,
                               std::string_view failureLead,
                               const std::function<void(GeneratedFile&)>& write);
