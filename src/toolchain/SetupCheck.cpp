// SPDX-License-Identifier: GPL-3.0-or-later
#include "toolchain/SetupCheck.h"

#include <cctype>
#include <filesystem>

#include "features/FeatureCatalogue.h"
#include "features/FeatureSet.h"
#include "features/FeaturesHeader.h"
#include "program/ProgramState.h"
#include "serial/NoControllerReason.h"
#include "shell/ArduinoEnvironment.h"
#include "shell/Services.h"
#include "shell/ToolDiscovery.h"
#include "shell/ToolInstall.h"
#include "toolchain/CurrentSketch.h"
#include "toolchain/LibraryHeaders.h"
#include "toolchain/SketchIncludes.h"

namespace fs = std::filesystem;

namespace {

// Examines the tools, libraries, serial ports, settings folder and keyring, and turns the findings
// into marked lines of a SetupReport. SetupInputsOf gathers the program's side, including the
// headers of the sketch as it would be written now, and CheckSetup runs one Checker over it. Run
// finds the tools first, because the later steps read them from tools_, and passes the result of
// the arduino-cli check to the compiler check. A failed check adds its line and the run goes on.
// SetupIncomplete is a separate, shorter test that builds no report.
constexpr std::string_view kLibraryHeader = "Tidewarden.h";
constexpr std::string_view kLibraryFolder = "Tidewarden";

std::string WithVersion(const std::string& path, const std::string& version) {
    return path + (version.empty() ? ", version unknown" : ", version " + version);
}

// Any generation other than V09x reads as 0.8.x.
std::string GenerationText(LibraryGeneration generation) {
    return generation == LibraryGeneration::V09x ? "0.9.x" : "0.8.x";
}

std::string Capitalised(std::string text) {
    if (!text.empty()) {
        // std::toupper is undefined for negative values other than EOF, and a plain char can be
        // negative for a non-ASCII byte, hence the cast to unsigned char.
        text[0] = static_cast<char>(std::toupper(static_cast<unsigned char>(text[0])));
    }
    return text;
}

// "/dev/ttyUSB0" becomes "ttyUSB0", the short name of the report line; the full path goes in its
// text.
std::string DeviceName(const std::string& device) {
    return fs::path(device).filename().string();
}

// The enabled features a features header holds, by their define names.
std::string FeaturesText(const std::string& path) {
    // Two outcomes that look alike are kept apart: when the reader returns false the text says no
    // feature is defined, while a header that was read but turns nothing on says "no feature on".
    FeatureSet features;
    if (!ReadFeaturesHeader(features, path)) {
        return "in " + path + ", with no feature defined";
    }
    std::string names;
    // Going through the catalogue gives the names in its order, whatever the order in the header.
    for (const FeatureEntry& entry : FeatureCatalogue()) {
        if (features.IsOn(entry.number)) {
            names += (names.empty() ? "" : ", ") + std::string(entry.defineName);
        }
    }
    return "in " + path + "; " + (names.empty() ? "no feature on" : "features on: " + names);
}

// One run of the check.
class Checker {
public:
    // The inputs, services and limits are kept as references and cancel as a pointer, so they must
    // outlive the Checker.
    Checker(const SetupInputs& inputs, SetupCheckServices& services, const CheckLimits& limits,
            const std::atomic<bool>* cancel)
        : in_(inputs), services_(services), limits_(limits), cancel_(cancel) {}

    SetupReport Run();

private:
    void Add(CheckSection section, CheckMark mark, std::string name, std::string text) {
        report_.Add(section, mark, std::move(name), std::move(text));
    }

    void CheckIdes();
    // arduino-cli and its core; whether it can compile.
    bool CheckCli();
    void CheckCompiler(bool cliCompiles);
    void CheckAvrdude();
    void CheckLibraries();
    void CheckLibrary(const LibraryIndex& sketchbook);
    void CheckHeader(const std::string& header, const LibraryIndex& index);
    void CheckSerialPorts();
    void CheckSystem();

    const SetupInputs& in_;
    SetupCheckServices& services_;
    const CheckLimits& limits_;
    // Only handed on to the calls that run arduino-cli and avrdude; the Checker does not read it
    // between its own steps.
    const std::atomic<bool>* cancel_;
    // Filled at the start of Run; the checks rely on it and must not be called before.
    ArduinoTools tools_;
    // True once arduino-cli has given its version, even if it has no AVR core. CheckCompiler needs
    // the difference to give the right advice.
    bool cliWorks_ = false;
    SetupReport report_;
};

SetupReport Checker::Run() {
    tools_ =
        FindArduinoTools(ToolSearchFor(in_.paths.IdeFolder, services_.folders), services_.folders);
    CheckIdes();
    // CheckCli runs first as the argument, so its lines stand above the Compiler line, whose text
    // may say "see above".
    CheckCompiler(CheckCli());
    CheckAvrdude();
    CheckLibraries();
    CheckSerialPorts();
    CheckSystem();
    // The report is moved out, so a Checker serves for one run only.
    return std::move(report_);
}

void Checker::CheckIdes() {
    const CheckSection tools = CheckSection::Tools;
    // Added to one IDE line at most: with both IDEs found, the 1.x line carries it and the IDE 2
    // line shows only its path and version.
    const std::string launches = "; Generate and Launch start it";
    if (!tools_.ide1.empty()) {
        Add(tools, CheckMark::Found, "Arduino IDE 1.x",
            WithVersion(tools_.ide1, Ide1Version(tools_.ide1Root)) + launches);
    }
    if (!tools_.ide2.empty()) {
        Add(tools, CheckMark::Found, "Arduino IDE 2",
            WithVersion(tools_.ide2, Ide2Version(tools_.ide2)) +
                (tools_.ide1.empty() ? launches : ""));
    }
    if (tools_.IdeProgram().empty()) {
        Add(tools, CheckMark::Warning, "Arduino IDE",
            "Not found, so TWGen cannot open a sketch in it. Install " + std::string(kInstallIde1) +
                ", or put the Arduino IDE 2 AppImage in " + in_.paths.IdeFolder + ".");
    }
}

bool Checker::CheckCli() {
    // No line is added here for an absent arduino-cli, since the IDE 1.x may compile instead;
    // CheckCompiler reports it if nothing can.
    if (tools_.cli.empty()) {
        return false;
    }
    const CheckSection tools = CheckSection::Tools;
    // The version call doubles as the test that the program runs at all; asking for its cores
    // makes sense only after that.
    const ToolVersion version = ArduinoCliVersion(tools_.cli, services_.runner, limits_, cancel_);
    if (version.state == ToolVersion::State::NotWorking) {
        Add(tools, CheckMark::Warning, "arduino-cli",
            tools_.cli + ": found, not working: " + version.problem + ". Reinstall arduino-cli.");
        return false;
    }
    cliWorks_ = true;
    Add(tools, CheckMark::Found, "arduino-cli", WithVersion(tools_.cli, version.version));
    // Each state decides both the line and the return value: an installed core can compile, a
    // missing one cannot, and an unknown one leaves the switch to be judged by the core's folder.
    const CoreState core = AvrCoreOf(tools_.cli, services_.runner, limits_, cancel_);
    switch (core.state) {
        case CoreState::State::Installed:
            Add(tools, CheckMark::Found, "AVR core",
                "arduino:avr" + (core.version.empty() ? "" : " " + core.version) +
                    ", installed for arduino-cli");
            return true;
        case CoreState::State::NotInstalled:
            Add(tools, CheckMark::Missing, "AVR core",
                "arduino-cli has no AVR core, so it cannot compile for the controller. Install "
                "it: " +
                    std::string(kInstallCore));
            return false;
        case CoreState::State::Unknown:
            break;
    }
    // The list could not be had; the core's folder tells instead.
    Add(tools, CheckMark::Warning, "AVR core",
        "arduino-cli could not list its cores (" + core.problem + ")" +
            (tools_.avrCore.empty() ? "" : "; the core is in " + tools_.avrCore));
    // A core folder on disk is enough to count as able to compile, though the line above stays a
    // warning because arduino-cli did not confirm it.
    return !tools_.avrCore.empty();
}

// One way to compile is enough, and arduino-cli is named before the IDE 1.x. With a working
// arduino-cli that lacks its core, an installed IDE 1.x still makes this Found.
void Checker::CheckCompiler(bool cliCompiles) {
    const CheckSection tools = CheckSection::Tools;
    if (cliCompiles) {
        Add(tools, CheckMark::Found, "Compiler", "arduino-cli with the AVR core");
        return;
    }
    if (!tools_.ide1.empty()) {
        Add(tools, CheckMark::Found, "Compiler", "the Arduino IDE 1.x's command line");
        return;
    }
    // The advice follows how far arduino-cli got: working without its core, present but failing,
    // or absent. Only the last case mentions the IDE 2, which can still compile in its own window.
    std::string text;
    if (cliWorks_) {
        text = "arduino-cli cannot compile for the controller without its AVR core. Install it: " +
               std::string(kInstallCore);
    } else if (!tools_.cli.empty()) {
        text = "arduino-cli does not work (see above). Reinstall it, or install " +
               std::string(kInstallIde1) + ".";
    } else {
        text = std::string("No way to compile the sketch") +
               (tools_.ide2.empty() ? "" : " outside the Arduino IDE 2's window") + ". Install " +
               std::string(kInstallCli) + ", or " + std::string(kInstallIde1) + ".";
    }
    Add(tools, CheckMark::Missing, "Compiler", text);
}

// Goes from the cheapest test to the dearest and stops at the first failure, so avrdude gets
// exactly one line.
void Checker::CheckAvrdude() {
    const CheckSection tools = CheckSection::Tools;
    if (tools_.avrdude.empty()) {
        Add(tools, CheckMark::Missing, "avrdude",
            "Not found, so nothing can be uploaded. Install " + std::string(kInstallAvrdude) +
                ", or the AVR core with arduino-cli (" + std::string(kInstallCore) +
                "), which brings its own.");
        return;
    }
    std::error_code error;
    // An empty path means no configuration file is named, and the test is skipped. A named file
    // must exist before avrdude is run, so that its absence is reported as such and not as a
    // program that does not work.
    if (!tools_.avrdudeConfig.empty() && !fs::is_regular_file(tools_.avrdudeConfig, error)) {
        Add(tools, CheckMark::Missing, "avrdude",
            tools_.avrdude + ": its avrdude.conf is missing (" + tools_.avrdudeConfig +
                "). Reinstall the AVR core: " + std::string(kInstallCore));
        return;
    }
    const ToolVersion version = AvrdudeVersion(tools_.avrdude, services_.runner, limits_, cancel_);
    if (version.state == ToolVersion::State::NotWorking) {
        Add(tools, CheckMark::Missing, "avrdude",
            tools_.avrdude + ": found, not working: " + version.problem +
                ". Reinstall it, or install " + std::string(kInstallAvrdude) + ".");
        return;
    }
    Add(tools, CheckMark::Found, "avrdude",
        WithVersion(tools_.avrdude, version.version) +
            (tools_.avrdudeConfig.empty() ? "" : ", with " + tools_.avrdudeConfig));
}

void Checker::CheckLibraries() {
    const CheckSection libraries = CheckSection::Libraries;
    const std::string& folder = in_.paths.LibrariesFolder;
    // A problem here does not end the check: the sketchbook then yields no libraries, but the
    // headers below may still be found in the other roots.
    if (const std::string problem = LibrariesFolderProblem(folder); !problem.empty()) {
        Add(libraries, CheckMark::Warning, "Libraries folder",
            folder + " " + problem +
                ". The sketch's libraries and the features header belong "
                "there: make it a folder you may read and write.");
    } else {
        Add(libraries, CheckMark::Found, "Libraries folder", folder);
    }
    // Holds the sketchbook's libraries alone, because the Tidewarden library counts as installed
    // only there. The wider index further down serves the sketch's other headers.
    const LibraryIndex sketchbook({folder});
    CheckLibrary(sketchbook);
    Add(libraries, CheckMark::Found, "Sketch",
        "the " + in_.sketchKind + " Generate writes now includes " +
            std::to_string(in_.headers.size()) + " headers, each looked for below");
    // The standard sketch gets no line for the features header. In controller mode its absence is
    // only a warning, since a Generate creates it.
    if (!in_.standardMode) {
        const std::string features = FeaturesHeaderPath(folder);
        std::error_code error;
        if (fs::is_regular_file(features, error)) {
            Add(libraries, CheckMark::Found, std::string(kFeaturesFileName),
                FeaturesText(features));
        } else {
            Add(libraries, CheckMark::Warning, std::string(kFeaturesFileName),
                "Not installed yet; Generate on the Controller page writes it to " + features +
                    ".");
        }
    }
    // Built once for all headers, so the roots are scanned a single time however many headers the
    // sketch includes.
    const LibraryIndex index(LibraryRoots(in_.paths, tools_));
    for (const std::string& header : in_.headers) {
        // The features header already has its own line above; looking it up here would report it
        // again, as a missing library.
        if (header != kFeaturesFileName) {
            CheckHeader(header, index);
        }
    }
}

void Checker::CheckLibrary(const LibraryIndex& sketchbook) {
    const CheckSection libraries = CheckSection::Libraries;
    const std::string name = "Tidewarden library";
    const std::string& folder = in_.paths.LibrariesFolder;
    const bool detected = in_.libraryVersion.choice == LibraryChoice::Autodetect;
    // The closing words appear only when the generation was forced in controller mode; under
    // autodetection, or in standard mode, the force has no say.
    const std::string written = "sketches are written for the " +
                                GenerationText(in_.libraryVersion.generation) + " library" +
                                (detected || in_.standardMode ? "" : ", as the Settings force");
    const auto place = sketchbook.Find(kLibraryHeader);
    if (!place) {
        std::string text = "Not installed in " + folder;
        // Explains a knock-on effect: with autodetection and no library, the generation falls back
        // to 0.8.x, so the headers checked further down are that generation's. A forced generation
        // does not depend on what is installed, so the words are left out.
        if (!in_.standardMode && detected) {
            text +=
                ", so sketches are written for the 0.8.x library and the headers below are "
                "the 0.8.x library's, looked for because no newer library was found";
        }
        Add(libraries, CheckMark::Missing, name,
            text + ". Install the Tidewarden library in " + AppendPath(folder, kLibraryFolder) +
                ".");
        return;
    }
    const std::string version = ReadLibraryVersionText(folder);
    // Standard mode leaves out the generation text, which concerns controller sketches only.
    if (in_.standardMode) {
        Add(libraries, CheckMark::Found, name,
            (version.empty() ? "" : "version " + version + " ") + "in " + place->library);
        return;
    }
    Add(libraries, CheckMark::Found, name,
        (version.empty() ? "in " + place->library + ", with no version it names"
                         : "version " + version + " in " + place->library) +
            "; " + written);
}

void Checker::CheckHeader(const std::string& header, const LibraryIndex& index) {
    const CheckSection libraries = CheckSection::Libraries;
    // These must be settled before the index is asked, because no library folder holds them:
    // "avr/io.h" would otherwise be reported as a library to install. Any found way to compile
    // counts as having them.
    if (IsCompilerHeader(header)) {
        const bool compiler = tools_.CanCompile();
        Add(libraries, compiler ? CheckMark::Found : CheckMark::Missing, header,
            compiler ? "comes with the compiler"
                     : "Comes with the compiler, and none was found: see Compiler.");
        return;
    }
    if (const auto place = index.Find(header)) {
        Add(libraries, CheckMark::Found, header, "in " + place->library);
        return;
    }
    // Reached only when the header was in none of the roots. Wire.h is then blamed on the core
    // only if no core folder was found; with a core present, it gets the general advice below.
    if (IsCoreLibraryHeader(header) && AvrCoreFolders(tools_).empty()) {
        Add(libraries, CheckMark::Missing, header,
            "Comes with the AVR core, which was not found: see Compiler.");
        return;
    }
    // For OneWire.h the advice names the folder OneWire inside the sketchbook's libraries folder.
    Add(libraries, CheckMark::Missing, header,
        "Not installed: put its library in " +
            AppendPath(in_.paths.LibrariesFolder, LibraryFolderFor(header)) + ".");
}

void Checker::CheckSerialPorts() {
    const CheckSection section = CheckSection::SerialPorts;
    const auto devices = services_.serial.ListDevices();
    // No list at all means the ports could not be read, which differs from an empty list, where
    // plugging in the cable may help.
    if (!devices) {
        Add(section, CheckMark::Warning, "Serial ports",
            "The list of serial ports cannot be read.");
        return;
    }
    if (devices->empty()) {
        Add(section, CheckMark::Warning, "Serial ports",
            "None found. Plug in the controller's USB cable, then check again.");
        return;
    }
    for (const std::string& device : *devices) {
        const PortAccess access = services_.serial.Access(device);
        const std::vector<PortHolder> holders = services_.serial.Holders(device);
        // Begins with "; " so that it can follow any state's text, and is empty when nobody holds
        // the port. The Missing case leaves it out.
        const std::string held =
            holders.empty() ? ""
                            : "; it is open in " + PortHoldersText(holders) +
                                  ", which must close it before the controller can be reached";
        switch (access.state) {
            case PortAccess::State::Allowed:
                // Permission alone is not enough: a port that another program has open is a
                // warning even though the user may open it.
                Add(section, holders.empty() ? CheckMark::Found : CheckMark::Warning,
                    DeviceName(device), device + ": you may open it" + held);
                break;
            case PortAccess::State::PermissionDenied:
                // The reason follows a colon as a sentence of its own, hence the capital.
                Add(section, CheckMark::Warning, DeviceName(device),
                    device + ": " + Capitalised(PermissionDeniedReason(access.group)) + held);
                break;
            case PortAccess::State::Missing:
                Add(section, CheckMark::Warning, DeviceName(device),
                    device + ": there is no such device");
                break;
            case PortAccess::State::Failed:
                Add(section, CheckMark::Warning, DeviceName(device),
                    device + ": its permissions cannot be read (" + access.detail + ")" + held);
                break;
        }
    }
}

void Checker::CheckSystem() {
    const CheckSection system = CheckSection::System;
    const std::string& file = in_.settingsFile;
    // The folder is examined, not the file, because the file need not exist before settings are
    // first saved.
    const FolderAccess folder = services_.checks.Folder(fs::path(file).parent_path().string());
    switch (folder.state) {
        case FolderAccess::State::Writable:
            Add(system, CheckMark::Found, "Settings file", file + "; its folder can be written");
            break;
        // A folder that does not exist yet but can be made is no fault, so it is marked Found like
        // a writable one.
        case FolderAccess::State::Creatable:
            Add(system, CheckMark::Found, "Settings file",
                file + "; its folder is made when settings are first saved");
            break;
        case FolderAccess::State::NotWritable:
            Add(system, CheckMark::Warning, "Settings file",
                "Settings cannot be saved to " + file + ": " + folder.blocker + ": " +
                    folder.reason + ". Make it a folder you may write to.");
            break;
    }
    const KeyringState keyring = services_.checks.Keyring();
    // Shared by the two states in which the Secret Service cannot be used. It starts with a comma
    // to continue the sentence before it and ends with a full stop, so the advice added after it
    // needs a leading space.
    const std::string lost =
        ", so the Wifi password and the portal key can be neither saved nor written into a "
        "sketch now.";
    switch (keyring.state) {
        case KeyringState::State::ServiceWithKey:
            Add(system, CheckMark::Found, "Keyring",
                "The Secret Service answers and holds TWGen's key");
            break;
        case KeyringState::State::ServiceNoKeyYet:
            Add(system, CheckMark::Found, "Keyring",
                "The Secret Service answers; TWGen's key is made there when a secret is first "
                "saved");
            break;
        case KeyringState::State::ServiceLocked:
            Add(system, CheckMark::Warning, "Keyring",
                "The Secret Service is locked, or did not hand over TWGen's key" + lost +
                    " Unlock the keyring (the desktop's Passwords and Keys) and check again.");
            break;
        case KeyringState::State::ServiceSilent:
            Add(system, CheckMark::Warning, "Keyring",
                "The desktop's session bus did not answer" + lost +
                    " Log out and in again, or make sure the desktop's keyring runs.");
            break;
        // Doing without a Secret Service is no warning in itself: a key file in use, or one still
        // to be made, is marked Found. Only a key file that cannot be used is a warning.
        case KeyringState::State::KeyFile:
            Add(system, CheckMark::Found, "Keyring",
                "No Secret Service; the key file " + keyring.keyFile + " is in use");
            break;
        case KeyringState::State::KeyFileNotYet:
            Add(system, CheckMark::Found, "Keyring",
                "No Secret Service; the key file " + keyring.keyFile +
                    " is made when a secret is first saved");
            break;
        case KeyringState::State::KeyFileBroken:
            Add(system, CheckMark::Warning, "Keyring",
                "No Secret Service, and the key file " + keyring.keyFile +
                    " cannot be used (damaged, or not TWGen's). Set the Wifi password and the "
                    "portal key again: a new key file is made and the old one kept aside.");
            break;
    }
}

}  // namespace

SetupInputs SetupInputsOf(const ProgramState& program, Services& services) {
    // The sketch is built afresh so that the headers checked are those of the present settings: a
    // feature that adds an include adds a line to the report.
    const CurrentSketch sketch = BuildCurrentSketch(program, services.clock, services.prompter);
    return {program.arduino.paths, program.arduino.libraryVersion, program.arduino.standardMode,
            sketch.kind,           SketchIncludes(sketch.text),    services.store.Location()};
}

SetupCheckServices SetupCheckServicesOf(Services& services) {
    return {services.folders, services.runner, services.serial, services.checks};
}

SetupReport CheckSetup(const SetupInputs& inputs, SetupCheckServices& services,
                       const CheckLimits& limits, const std::atomic<bool>* cancel) {
    // The Checker lives only for this expression, so its references to the arguments stay valid
    // for the whole run.
    return Checker(inputs, services, limits, cancel).Run();
}

// Uses the tools already recorded in the environment, where a full check searches for them again,
// and starts no program. If they cannot compile, the answer is true at once and the libraries
// folder is not scanned. Otherwise the Tidewarden header must be in the sketchbook's libraries
// folder, the same place CheckLibrary looks; avrdude, the ports and the other headers play no
// part.
bool SetupIncomplete(const ArduinoEnvironment& arduino) {
    return !arduino.tools.CanCompile() ||
           !LibraryIndex({arduino.paths.LibrariesFolder}).Find(kLibraryHeader);
}
