// SPDX-License-Identifier: GPL-3.0-or-later
#include "toolchain/ToolVersions.h"

#include <algorithm>
#include <cstdio>
#include <filesystem>

#include "shell/TextFile.h"

namespace fs = std::filesystem;

namespace {

// Tools answer in English, so that their words can be read.
const std::vector<std::pair<std::string, std::string>> kPlainLocale{{"LC_ALL", "C"}};

// The longest version kept: anything longer is no version.
constexpr std::size_t kLongestVersion = 40;

bool IsDigit(char c) {
    return c >= '0' && c <= '9';
}

bool IsVersionCharacter(char c) {
    return IsDigit(c) || (c >= 'a' && c <= 'z') || (c >= 'A' && c <= 'Z') || c == '.' || c == '-' ||
           c == '+' || c == '~' || c == '_';
}

bool IsBlank(char c) {
    return c == ' ' || c == '\t' || c == '\n' || c == '\r';
}

// The version-like word that starts at i: a digit, then version characters;
// empty when the bytes there are none.
std::string VersionWordAt(std::string_view text, std::size_t i) {
    if (i >= text.size() || !IsDigit(text[i])) {
        return {};
    }
    std::size_t end = i;
    while (end < text.size() && IsVersionCharacter(text[end])) {
        ++end;
    }
    // A version ends at a blank, a comma or the end, not inside other bytes.
    if (end < text.size() && !IsBlank(text[end]) && text[end] != ',' && text[end] != ')' &&
        text[end] != '"') {
        return {};
    }
    std::string word(text.substr(i, end - i));
    // Punctuation and capitals at the end are dropped, so "1.8.6." gives "1.8.6". The first
    // character is a digit, so the loop stops before the word is empty.
    while (!word.empty() && !IsDigit(word.back()) && !(word.back() >= 'a' && word.back() <= 'z')) {
        word.pop_back();
    }
    // A word that is too long is refused whole and not cut, since a cut version would look like a
    // real one.
    return word.size() > kLongestVersion ? std::string() : word;
}

// Every question to a tool goes through here, so each run gets the same plain locale, time limit,
// output limit and cancel flag.
RunResult Ask(const std::string& program, std::vector<std::string> arguments, ProcessRunner& runner,
              const CheckLimits& limits, const std::atomic<bool>* cancel) {
    RunRequest request;
    request.program = program;
    request.arguments = std::move(arguments);
    request.environment = kPlainLocale;
    request.timeout = limits.toolTimeout;
    request.outputLimit = limits.outputLimit;
    request.cancel = cancel;
    return runner.Run(request);
}

// Turns a run into one of three states: a run that did not end as it should is NotWorking with its
// reason, otherwise the output decides between Known and Unknown. With anyStatus an exit code
// other than 0 still counts as an answer, but a crash or a timeout never does.
ToolVersion VersionFrom(const RunResult& result, std::string_view marker, const CheckLimits& limits,
                        bool anyStatus) {
    ToolVersion version;
    const bool answered =
        result.ending == RunResult::Ending::Exited && (anyStatus || result.exitCode == 0);
    if (!answered) {
        version.state = ToolVersion::State::NotWorking;
        version.problem = RunProblem(result, limits.toolTimeout);
        return version;
    }
    version.version = VersionIn(result.output, marker);
    version.state =
        version.version.empty() ? ToolVersion::State::Unknown : ToolVersion::State::Known;
    return version;
}

// The first line of a file, without its end; empty when it cannot be read.
std::string FirstLine(const fs::path& path) {
    const std::string text = ReadTextFile(path.string());
    return text.substr(0, text.find_first_of("\r\n"));
}

}  // namespace

std::string VersionIn(std::string_view output, std::string_view marker) {
    if (!marker.empty()) {
        // A marker with no version after it does not end the search: in "Version: none" followed
        // by a line "Version: 1.2" the second one gives "1.2".
        for (std::size_t at = output.find(marker); at != std::string_view::npos;
             at = output.find(marker, at + 1)) {
            std::size_t i = at + marker.size();
            // Line ends are not skipped, so the version must stand on the marker's own line.
            // Skipping the colon and the quotes is what lets the marker "version" in quotes reach
            // the value in a JSON file.
            while (i < output.size() && (output[i] == ' ' || output[i] == '\t' ||
                                         output[i] == ':' || output[i] == '"')) {
                ++i;
            }
            if (std::string word = VersionWordAt(output, i); !word.empty()) {
                return word;
            }
        }
        return {};
    }
    for (std::size_t i = 0; i < output.size(); ++i) {
        // A word is tried only where it begins, so the "86" of "x86" is not taken for the start of
        // a version.
        if (i > 0 && IsVersionCharacter(output[i - 1])) {
            continue;
        }
        std::string word = VersionWordAt(output, i);
        // A dot is required because, without a marker, a plain number could be anything: "build
        // 12, 1.6.2" gives "1.6.2".
        if (word.find('.') != std::string::npos) {
            return word;
        }
    }
    return {};
}

std::string RunProblem(const RunResult& result, std::chrono::milliseconds timeout) {
    switch (result.ending) {
        case RunResult::Ending::Exited:
            return "ended with status " + std::to_string(result.exitCode);
        case RunResult::Ending::Signalled:
            // The signal's number is used only when the run gives no reason in words, as in
            // "crashed (signal 11)".
            return "crashed (" +
                   (result.reason.empty() ? "signal " + std::to_string(result.signal)
                                          : result.reason) +
                   ")";
        case RunResult::Ending::TimedOut: {
            const auto seconds = std::chrono::duration<double>(timeout).count();
            char text[32];
            // The %g format drops zeros that say nothing: 3000 ms gives "3" and 2500 ms gives
            // "2.5", where std::to_string would write "3.000000".
            std::snprintf(text, sizeof text, "%g", seconds);
            return "did not answer within " + std::string(text) + " s";
        }
        case RunResult::Ending::Cancelled:
            return "stopped before it answered";
        case RunResult::Ending::NotStarted:
            return "could not be started (" + result.reason + ")";
    }
    return {};
}

ToolVersion ArduinoCliVersion(const std::string& cli, ProcessRunner& runner,
                              const CheckLimits& limits, const std::atomic<bool>* cancel) {
    return VersionFrom(Ask(cli, {"version"}, runner, limits, cancel), "Version:", limits, false);
}

ToolVersion AvrdudeVersion(const std::string& avrdude, ProcessRunner& runner,
                           const CheckLimits& limits, const std::atomic<bool>* cancel) {
    // Some avrdude end their usage text with status 1; the words count.
    return VersionFrom(Ask(avrdude, {"-?"}, runner, limits, cancel), "avrdude version", limits,
                       true);
}

// Reads the list line by line and stops at the first line for the core. A failed run returns with
// the state still at its default, Unknown, so that "could not ask" is not mistaken for "not
// installed".
CoreState AvrCoreOf(const std::string& cli, ProcessRunner& runner, const CheckLimits& limits,
                    const std::atomic<bool>* cancel) {
    CoreState core;
    const RunResult result = Ask(cli, {"core", "list"}, runner, limits, cancel);
    if (!result.Succeeded()) {
        core.problem = RunProblem(result, limits.toolTimeout);
        return core;
    }
    // One line per core: its id, the version installed, the latest, its name.
    constexpr std::string_view kCore = "arduino:avr";
    std::string_view rest = result.output;
    while (!rest.empty()) {
        // A last line without a line end runs to the end of the output, and the step after it then
        // leaves the rest empty, which ends the loop.
        const std::size_t end = std::min(rest.find('\n'), rest.size());
        std::string_view line = rest.substr(0, end);
        rest.remove_prefix(std::min(end + 1, rest.size()));
        // The id must be followed by a blank, so a longer id that merely starts with the same
        // letters does not match. The size is compared first because the character after the id is
        // read next.
        if (line.starts_with(kCore) && line.size() > kCore.size() && IsBlank(line[kCore.size()])) {
            core.state = CoreState::State::Installed;
            std::size_t i = kCore.size();
            while (i < line.size() && IsBlank(line[i])) {
                ++i;
            }
            // The first word after the id is the installed version; the latest one comes later on
            // the line and is not read. The core counts as installed even when this word is no
            // version.
            core.version = VersionWordAt(line, i);
            return core;
        }
    }
    // An empty list from a run that succeeded ends here too.
    core.state = CoreState::State::NotInstalled;
    return core;
}

std::string Ide1Version(const std::string& installation) {
    // Without this test an empty folder would make the path relative, and lib/version.txt would be
    // looked for under the current directory.
    if (installation.empty()) {
        return {};
    }
    return VersionWordAt(FirstLine(fs::path(installation) / "lib" / "version.txt"), 0);
}

// Tries the file name first, which needs no file access, and reads package.json only when the name
// holds no version.
std::string Ide2Version(const std::string& program) {
    const std::string name = fs::path(program).filename().string();
    if (const std::size_t underscore = name.find('_'); underscore != std::string::npos) {
        const std::size_t end = name.find('_', underscore + 1);
        // In "arduino-ide_2.3.2_Linux_64bit.AppImage" the underscores are at 11 and 17, so the
        // five characters from 12 are taken: "2.3.2".
        const std::string word = name.substr(underscore + 1, end - underscore - 1) + " ";
        if (std::string version = VersionWordAt(word, 0); !version.empty()) {
            return version;
        }
    }
    std::error_code error;
    // Links are resolved first because the resources lie beside the real program, not beside a
    // link to it. The error code form reports a path that does not exist without throwing.
    const fs::path real = fs::canonical(program, error);
    if (error) {
        return {};
    }
    const std::string package =
        ReadTextFile((real.parent_path() / "resources" / "app" / "package.json").string());
    return VersionIn(package, "\"version\"");
}
