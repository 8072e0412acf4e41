#pragma once

#include <cstdio>
#include <ctime>
#include <filesystem>
#include <functional>
#include <memory>
#include <optional>
#include <stdexcept>
#include <string>
#include <string_view>

class Clock;
class Prompter;

// Why a generated file could not be written; the text names the file.
class FileError : public std::runtime_error {
public:
    using std::runtime_error::runtime_error;
};

// A sketch's name, extension and full path, as the status text and the IDE
// launch need them.
struct SketchName {
    std::string baseName;   // e.g. TW_032912_0134
    std::string extension;  // ".ino" or ".pde"
    std::string path;       // the file's full path
};

// Where a generated file goes: into its file on disk, or into memory only
// (a preview: no folder or file is made, nothing can fail).
enum class FileDestination { Disk, Memory };

// One write of a generated file: one time stamp for its name, folder and banner,
// a sketch folder of its own name, and the bytes exactly as given. The bytes are
// kept until the write finishes, then go to a temporary file beside the target
// that replaces the target only once it is complete, so a failed write leaves
// the previous file as it was. A temporary file that others could read or write
// more than the finished file allows (one holding a secret, or one replacing a
// file the user has narrowed) is made in a folder only the user can enter.
// Where the target is a symbolic link, the file it points to is replaced and
// the link kept.
class GeneratedFile {
public:
    explicit GeneratedFile(Clock& clock, FileDestination destination = FileDestination::Disk);
    // Removes what a write that did not finish left.
    ~GeneratedFile();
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

    // On disk, writes the bytes to a temporary file and puts it in the
    // target's place. Throws FileError when what was written cannot be kept.
    void Finish();

    // The box of a failed write: the lead text, then the reason cut to 259 bytes.
    static void ReportFailure(Prompter& prompter, std::string_view lead, std::string_view reason);

    FileDestination destination() const { return destination_; }
    // The bytes written, kept with FileDestination::Memory.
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
    // Refuses a target that is no file or may not be written; status is what
    // is at the target.
    void CheckTarget(const std::filesystem::file_status& status);
    // Creates the temporary file beside the target; false when it would be
    // more open than the finished file, and so was removed again.
    bool CreateBesideTarget();
    // Creates the temporary file in a private folder beside the target.
    void CreateInStage();
    void Unbuffer();
    void Store();
    // Removes what the write made and throws FileError with the reason.
    [[noreturn]] void Fail(const std::string& reason);
    void Discard();

    Clock& clock_;
    FileDestination destination_;
    std::string text_;  // what was written so far; kept after the write in memory
    std::tm stamp_{};
    std::string baseName_;
    std::string extension_;
    std::string folder_;
    std::string path_;
    std::string target_;     // path_ with its symbolic links followed
    bool open_ = false;      // started and not yet finished
    std::string stage_;      // the private folder that holds the temporary file, if one was made
    std::string temporary_;  // the file being stored
    std::optional<std::filesystem::perms> targetPermissions_;  // kept when a file is replaced
    std::optional<std::filesystem::perms> freshPermissions_;   // the temporary file's, when known
    bool private_ = false;
    std::unique_ptr<std::FILE, int (*)(std::FILE*)> file_{nullptr, &std::fclose};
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
