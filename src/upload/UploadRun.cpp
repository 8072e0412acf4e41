// SPDX-License-Identifier: GPL-3.0-or-later
#include "upload/UploadRun.h"

#include <array>
#include <utility>

#include "serial/ComPortTest.h"
#include "serial/FindController.h"
#include "serial/NoControllerReason.h"
#include "serial/ProbePort.h"
#include "shell/ArduinoPaths.h"
#include "shell/ProcessRunner.h"
#include "shell/SerialPorts.h"
#include "shell/TemporaryFolders.h"
#include "upload/ApplicationHex.h"
#include "upload/AvrdudeFailure.h"
#include "upload/AvrdudeProgress.h"
#include "upload/BoardType.h"
#include "upload/CompilerOutput.h"
#include "upload/Pause.h"
#include "upload/SignatureReader.h"
#include "upload/ToolEnding.h"
#include "upload/UploadSteps.h"
#include "upload/UploadView.h"

namespace {

using Result = UploadOutcome::Result;

std::string MainFile(const SketchName& sketch) {
    return sketch.baseName + sketch.extension;
}

std::vector<std::string> MainFiles(const std::vector<SketchName>& sketches) {
    std::vector<std::string> files;
    for (const SketchName& sketch : sketches) {
        files.push_back(MainFile(sketch));
    }
    return files;
}

// The folders made for the compiler's outputs, removed with this object.
class BuildFolders {
public:
    explicit BuildFolders(TemporaryFolders& folders) : folders_(folders) {}
    // Runs on every way out of the upload. The folders must last until the flashing is over,
    // because the hex files lie in them.
    ~BuildFolders() {
        for (const std::string& folder : made_) {
            folders_.Remove(folder);
        }
    }
    // A copy would remove the same folders a second time.
    BuildFolders(const BuildFolders&) = delete;
    BuildFolders& operator=(const BuildFolders&) = delete;

    // Remembers a folder only when it was really made, so a failed call leaves nothing to remove.
    std::optional<std::string> Make(std::string& reason) {
        std::optional<std::string> folder = folders_.MakePrivate(reason);
        if (folder) {
            made_.push_back(*folder);
        }
        return folder;
    }

private:
    TemporaryFolders& folders_;
    std::vector<std::string> made_;
};

// The board found: where, at which speed, and which board it is.
struct FoundBoard {
    ComPortEntry port;
    int baud = 0;
    // Not owned, and never null in a FoundBoard that ReadBoard returns.
    const BoardType* board = nullptr;
};

// Carries one upload through its steps. A helper that returns empty or false has already marked
// its step and filled outcome_, so its caller just stops and returns outcome_ as it stands.
class Upload {
public:
    Upload(const UploadRequest& request, UploadServices& services, const std::atomic<bool>& cancel)
        : request_(request),
          services_(services),
          cancel_(cancel),
          steps_(MainFiles(request.sketches), request.firstIsMemory),
          folders_(services.folders) {}

    UploadOutcome Run();

private:
    std::optional<FoundBoard> FindBoard();
    std::optional<ComPortEntry> SearchPorts();
    std::optional<FoundBoard> ReadBoard(const ComPortEntry& port);
    std::optional<std::string> Compile(std::size_t sketch, const BoardType& board);
    bool Flash(std::size_t sketch, const FoundBoard& found, const std::string& hex);

    void Show() { services_.view.ShowSteps(steps_.steps()); }
    void Start(std::size_t step) {
        steps_.Start(step);
        Show();
    }
    void Finish(std::size_t step) {
        steps_.Finish(step);
        Show();
    }
    void Detail(std::size_t step, std::string detail) {
        steps_.SetDetail(step, std::move(detail));
        Show();
    }
    // The step failed: the outcome says why.
    void Fail(std::size_t step, std::string sentence) {
        steps_.Fail(step);
        Show();
        outcome_.result = Result::Failed;
        outcome_.sentence = std::move(sentence);
    }
    // Sets no sentence: a cancelled upload has nothing to explain.
    void Cancel(std::size_t step) {
        steps_.Cancel(step);
        Show();
        outcome_.result = Result::Cancelled;
    }
    RunResult RunTool(const ToolCommand& command, std::chrono::milliseconds timeout,
                      const std::function<void(std::string_view)>& follow);

    // The request, the services and the flag are held by reference and must outlive this object.
    const UploadRequest& request_;
    UploadServices& services_;
    const std::atomic<bool>& cancel_;
    UploadSteps steps_;
    BuildFolders folders_;
    // Its result starts as Failed, so any other ending has to be set explicitly.
    UploadOutcome outcome_;
};

// The board comes first because compiling needs its fqbn. All sketches are compiled before the
// first is flashed, so a compile error in the second leaves the board as it was.
UploadOutcome Upload::Run() {
    const auto started = std::chrono::steady_clock::now();
    Show();
    const UploadTools& tools = request_.tools;
    if (!tools.compiler || !tools.avrdude) {
        // Checked before any port is opened. The step marked is the first one that needs the
        // missing tool: the first compile when the compiler is missing, even if avrdude is too,
        // otherwise the first upload.
        Fail(tools.compiler ? steps_.Upload(0) : steps_.Compile(0), MissingToolSentence(tools));
        return outcome_;
    }
    const std::optional<FoundBoard> found = FindBoard();
    if (!found) {
        return outcome_;
    }
    outcome_.port = found->port;
    // hexes[i] belongs to sketches[i]; the flash loop relies on the same order.
    std::vector<std::string> hexes;
    for (std::size_t sketch = 0; sketch < request_.sketches.size(); ++sketch) {
        std::optional<std::string> hex = Compile(sketch, *found->board);
        if (!hex) {
            return outcome_;
        }
        hexes.push_back(std::move(*hex));
    }
    for (std::size_t sketch = 0; sketch < request_.sketches.size(); ++sketch) {
        if (!Flash(sketch, *found, hexes[sketch])) {
            return outcome_;
        }
        // Only the first sketch, and only when it is the memory sketch, goes on to the lines
        // below.
        if (sketch > 0 || !request_.firstIsMemory) {
            continue;
        }
        // Set before the wait, so that a cancel during it, or a later sketch that fails, still
        // reports the memory sketch as flashed.
        outcome_.memoryUploaded = true;
        // With the memory sketch alone no later flash resets the board, so there is nothing to
        // wait for.
        if (request_.sketches.size() > 1) {
            const std::size_t wait = steps_.StoreMemory();
            Start(wait);
            if (!services_.pause.Wait(kMemoryStoreWait, cancel_)) {
                Cancel(wait);
                return outcome_;
            }
            Finish(wait);
        }
    }
    outcome_.result = Result::Uploaded;
    // The time covers the search, the compiles and any wait as well as the flashing, cut to whole
    // seconds: 14.9 s shows as 14.
    outcome_.status = UploadedStatus(request_.sketches, found->port.name,
                                     std::chrono::duration_cast<std::chrono::seconds>(
                                         std::chrono::steady_clock::now() - started));
    return outcome_;
}

// A port given in the request skips the search but not the probe: ReadBoard has to learn the speed
// and the board either way.
std::optional<FoundBoard> Upload::FindBoard() {
    const std::size_t step = steps_.Find();
    Start(step);
    std::optional<ComPortEntry> port = request_.port;
    if (!port) {
        port = SearchPorts();
        if (!port) {
            return std::nullopt;
        }
    }
    std::optional<FoundBoard> found = ReadBoard(*port);
    if (found) {
        Detail(step, found->port.name + ": " + std::string(found->board->label));
        Finish(step);
    }
    return found;
}

// Gives a port only when exactly one controller was found. None is a failure that hands back all
// tested ports; several end the upload with those found, for the user to choose from.
std::optional<ComPortEntry> Upload::SearchPorts() {
    const std::size_t step = steps_.Find();
    const std::optional<std::vector<std::string>> devices = services_.ports.ListDevices();
    if (!devices) {
        Fail(step, std::string(kComPortListErrorMessage));
        return std::nullopt;
    }
    if (devices->empty()) {
        Fail(step, std::string(kNoComPortsMessage));
        return std::nullopt;
    }
    std::vector<ComPortEntry> entries;
    for (const std::string& device : *devices) {
        entries.push_back(ComPortEntry::ForDevice(device));
    }
    // The test marks its results in entries, which are read below. A false return is taken as a
    // cancel.
    const bool tested =
        TestComPorts(entries, services_.ports, cancel_,
                     // One step at a time, from the test's threads.
                     [this, step](const ComPortStep& progress) {
                         // A step without a status text leaves the last detail standing.
                         if (const std::optional<std::string> status = StatusText(progress)) {
                             Detail(step, *status);
                         }
                     });
    // The search's progress ("Testing ttyS0 ...", "Done") is shown while it
    // runs only.
    steps_.SetDetail(step, {});
    if (!tested) {
        Cancel(step);
        return std::nullopt;
    }
    std::vector<ComPortEntry> found;
    for (const ComPortEntry& entry : entries) {
        if (entry.found) {
            found.push_back(entry);
        }
    }
    if (found.size() == 1) {
        return found.front();
    }
    if (found.empty()) {
        // Moving is fine here, because found holds copies of its entries.
        outcome_.ports = std::move(entries);
        Fail(step, "No controller answered on any serial port.");
        return std::nullopt;
    }
    steps_.SetDetail(step, std::to_string(found.size()) + " controllers found");
    // Marks the step alone: this class's own Cancel would also set the result to Cancelled, where
    // ChoosePort is wanted.
    steps_.Cancel(step);
    Show();
    outcome_.result = Result::ChoosePort;
    outcome_.ports = std::move(found);
    return std::nullopt;
}

// Tries up to two speeds, each in a session of its own. The first that gets into sync decides the
// outcome, good or bad; the other speed is tried only after a missing sync.
std::optional<FoundBoard> Upload::ReadBoard(const ComPortEntry& port) {
    const std::size_t step = steps_.Find();
    // A controller the search found at the slower speed is asked there first.
    const bool legacyFirst = port.found && !port.fast;
    // A port found at 57600 is asked at 57600, then 115200; any other port, including one not yet
    // tested, at 115200 first.
    const std::array<int, 2> speeds = legacyFirst ? std::array<int, 2>{kLegacyBaud, kFastBaud}
                                                  : std::array<int, 2>{kFastBaud, kLegacyBaud};
    std::array<SerialExchange, 2> exchanges;  // at 115200, at 57600
    for (const int baud : speeds) {
        if (cancel_.load()) {
            Cancel(step);
            return std::nullopt;
        }
        Detail(step, "Asking " + port.name + " at " + std::to_string(baud) + " baud ...");
        BoardReading reading = services_.signatures.Read(port.device, baud);
        if (!reading.inSync) {
            // Filed by speed, not by order of asking: with 57600 asked first, its exchange still
            // goes to index 1, as the reason built below expects.
            exchanges[baud == kFastBaud ? 0 : 1] = std::move(reading.exchange);
            continue;
        }
        // Sync proves the speed is right, so another try at the other speed would tell nothing
        // more.
        if (!reading.signature) {
            Fail(step, "The bootloader on " + port.name +
                           " answered but did not give its chip's signature, so nothing was "
                           "uploaded.");
            return std::nullopt;
        }
        // A board the user chose is taken as it is. Only when the choice names none is it worked
        // out from the speed and the signature, which can end in a refusal.
        const BoardType* board = BoardOfChoice(request_.board);
        if (!board) {
            BoardIdentity identity = IdentifyBoard(baud, *reading.signature, port.name);
            if (!identity.board) {
                Fail(step, std::move(identity.refusal));
                return std::nullopt;
            }
            board = identity.board;
        }
        // The port passed in may carry no test result or an old one, so the copy records the speed
        // that answered just now.
        ComPortEntry used = port;
        used.found = true;
        used.fast = baud == kFastBaud;
        return FoundBoard{used, baud, board};
    }
    std::vector<PortHolder> holders;
    // The port's holders are looked up only when one of the two failed exchanges needs them for
    // its reason.
    if (ReasonNeedsHolders(exchanges[0]) || ReasonNeedsHolders(exchanges[1])) {
        holders = services_.ports.Holders(port.device);
    }
    Fail(step, "No controller answered on " + port.name + ". " +
                   NoControllerReason(exchanges[0], exchanges[1], holders) + ".");
    return std::nullopt;
}

RunResult Upload::RunTool(const ToolCommand& command, std::chrono::milliseconds timeout,
                          const std::function<void(std::string_view)>& follow) {
    // Shown before the run starts, so the command stands above its own output in the log.
    services_.view.ShowOutput(CommandText(command) + "\n");
    RunRequest request;
    request.program = command.program;
    request.arguments = command.arguments;
    // The tools' messages in English, as their output is read.
    request.environment = {{"LC_ALL", "C"}};
    request.timeout = timeout;
    request.cancel = &cancel_;
    // follow is captured by reference, so this callback is valid only until RunTool returns.
    request.onOutput = [this, &follow](std::string_view text) {
        services_.view.ShowOutput(text);
        // Compile passes an empty function, and calling one would throw std::bad_function_call.
        if (follow) {
            follow(text);
        }
    };
    return services_.tools.Run(request);
}

// Returns the full path of the hex, inside a folder that lasts as long as this object.
std::optional<std::string> Upload::Compile(std::size_t sketch, const BoardType& board) {
    const std::size_t step = steps_.Compile(sketch);
    const SketchName& name = request_.sketches[sketch];
    // Catches a cancel that came between two steps, before a folder is made or a tool started.
    if (cancel_.load()) {
        Cancel(step);
        return std::nullopt;
    }
    Start(step);
    std::string reason;
    const std::optional<std::string> folder = folders_.Make(reason);
    if (!folder) {
        Fail(step,
             "TWGen could not make a private temporary folder for the compiler: " + reason + ".");
        return std::nullopt;
    }
    const Compiler& compiler = *request_.tools.compiler;
    const RunResult result = RunTool(
        CompileCommand(compiler, {name.path, request_.sketchbookFolder, *folder, board.fqbn}),
        kCompileTimeout, {});
    // Must come before the success check: a cancelled run did not succeed either and would be
    // reported as a failure.
    if (result.ending == RunResult::Ending::Cancelled) {
        Cancel(step);
        return std::nullopt;
    }
    if (!result.Succeeded()) {
        const std::string tool =
            compiler.kind == CompilerKind::ArduinoCli ? "arduino-cli" : "The Arduino IDE";
        // A compiler that exited explains itself in its output; one that timed out, was killed or
        // never started is described by how it ended.
        std::string sentence = result.ending == RunResult::Ending::Exited
                                   ? CompileFailureSentence(result.output)
                                   : ToolEndingSentence(tool, result, kCompileTimeout);
        // Keeps the failure from reaching the user without a sentence, as in "arduino-cli failed
        // with exit status 1 and gave no reason."
        if (sentence.empty()) {
            sentence = tool + " failed with exit status " + std::to_string(result.exitCode) +
                       " and gave no reason.";
        }
        Fail(step, std::move(sentence));
        return std::nullopt;
    }
    const std::optional<std::vector<std::string>> files = services_.folders.Files(*folder);
    // A folder that cannot be listed ends like one without a fitting hex: both leave this empty.
    const std::optional<std::string> hex =
        files ? ChooseApplicationHex(*files, MainFile(name)) : std::nullopt;
    if (!hex) {
        Fail(step, NoApplicationHexSentence(MainFile(name)));
        return std::nullopt;
    }
    Finish(step);
    return AppendPath(*folder, *hex);
}

// One avrdude run covers two steps, upload and verify. Its output, followed as it arrives, tells
// when the first gives way to the second.
bool Upload::Flash(std::size_t sketch, const FoundBoard& found, const std::string& hex) {
    const std::size_t upload = steps_.Upload(sketch);
    const std::size_t verify = steps_.Verify(sketch);
    if (cancel_.load()) {
        Cancel(upload);
        return false;
    }
    Start(upload);
    AvrdudeProgress progress;
    const auto follow = [&](std::string_view text) {
        // Output comes in pieces, and a piece that brings no news must not redraw the steps.
        if (!progress.Feed(text)) {
            return;
        }
        if (progress.phase() == AvrdudeProgress::Phase::Verifying) {
            // True only at the first report of verifying. Later ones find the upload step finished
            // and just move the percentage.
            if (steps_.steps()[upload].state == StepState::Running) {
                steps_.Finish(upload);
                steps_.Start(verify);
            }
            steps_.SetPercent(verify, progress.percent());
        } else if (progress.phase() == AvrdudeProgress::Phase::Writing) {
            steps_.SetPercent(upload, progress.percent());
        }
        Show();
    };
    const FlashInputs inputs{found.port.device, found.baud, found.board->part, hex};
    const RunResult result =
        RunTool(FlashCommand(*request_.tools.avrdude, inputs), kFlashTimeout, follow);
    // Picks the step that takes the blame: a failure while reading back marks verify and leaves
    // upload finished, an earlier one marks upload.
    const bool verifying = progress.phase() == AvrdudeProgress::Phase::Verifying;
    const std::size_t running = verifying ? verify : upload;
    if (result.ending == RunResult::Ending::Cancelled) {
        Cancel(running);
        return false;
    }
    if (!result.Succeeded()) {
        FlashPort port{found.port.name, found.port.device, {}, {}};
        if (result.ending == RunResult::Ending::Exited) {
            // Asked only when avrdude itself gave up with an exit code, where another program
            // holding the port may be the cause.
            port.holders = services_.ports.Holders(found.port.device);
        }
        Fail(running, FlashFailureSentence(result, progress, port));
        return false;
    }
    // avrdude verifies what it wrote unless told not to: its success is a verified flash.
    if (!verifying) {
        // With no verify progress seen, the upload step is still open here and has to be closed
        // before verify.
        steps_.Finish(upload);
    }
    steps_.Finish(verify);
    Show();
    return true;
}

}  // namespace

// Two names give "A and B", three give "A, B and C", and a single one stands alone.
std::string UploadedStatus(const std::vector<SketchName>& sketches, std::string_view portName,
                           std::chrono::seconds took) {
    std::string names;
    for (std::size_t i = 0; i < sketches.size(); ++i) {
        // The test for the first name comes before the one for the last, or a single sketch would
        // start with " and ".
        names += (i == 0 ? "" : i + 1 == sketches.size() ? " and " : ", ") + MainFile(sketches[i]);
    }
    return "Uploaded " + names + " to " + std::string(portName) + " in " +
           std::to_string(took.count()) + " s";
}

// The Upload object is a temporary, so its build folders are removed before this function returns
// to its caller.
UploadOutcome RunUpload(const UploadRequest& request, UploadServices& services,
                        const std::atomic<bool>& cancel) {
    return Upload(request, services, cancel).Run();
}
