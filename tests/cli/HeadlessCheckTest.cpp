// SPDX-License-Identifier: GPL-3.0-or-later
#include "cli/HeadlessCheck.h"

#include <filesystem>
#include <nlohmann/json.hpp>

#include <gtest/gtest.h>

#include "support/ArduinoTree.h"
#include "support/TwgenHome.h"

namespace fs = std::filesystem;

namespace {

// Checks twgen --check at two levels. The first test hands arguments straight to
// CommandLine::Parse; the others run the built program against a made-up folder tree and read its
// report as text and as JSON. The exit status is 1 while something needed is missing, 0 once it is
// all there and 2 for a wrong command line. The tests that run a check also make sure that it
// leaves no settings file.
TEST(CheckCommandLine, TakesJsonAndTheStartUpSwitches) {
    // -normal is one of the start-up switches: it is accepted beside --check and ends up in
    // params, while --json ends up in options.
    const CommandLine check = CommandLine::Parse({"--check", "--json", "-normal"});
    EXPECT_EQ(check.action, CommandLine::Action::Check);
    EXPECT_TRUE(check.options.json);
    EXPECT_EQ(check.params.modeOverride, LibraryMode::Standard);
    EXPECT_TRUE(check.notices.empty());
    struct Refused {
        std::vector<std::string> arguments;
        std::string error;
    };
    // A message names the two options in an order of its own: --check followed by --generate still
    // gives "--generate and --check". The texts here are compared as beginnings, so a message may
    // go on after them.
    for (const Refused& r :
         std::vector<Refused>{{{"--check", "--bogus"}, "unknown option '--bogus'"},
                              {{"--json"}, "--json needs --check"},
                              {{"--check", "--generate", "controller"},
                               "--generate and --check cannot be given together"},
                              {{"--find-controller", "--check"},
                               "--find-controller and --check cannot be given together"},
                              {{"--check", "--export-settings", "-"},
                               "--check and --export-settings cannot be given together"}}) {
        const CommandLine line = CommandLine::Parse(r.arguments);
        EXPECT_EQ(line.action, CommandLine::Action::UsageError) << r.error;
        EXPECT_TRUE(line.error.starts_with(r.error)) << line.error;
    }
}

// The real program in a home of its own, with no session bus and made-up
// serial ports (none of them is opened).
class CheckProgram : public ::testing::Test {
protected:
    // tree is built inside home, so home has to stay declared before it: members are constructed
    // in the order of their declaration.
    CheckProgram() : tree(home / "tree") {}

    // PATH names the tree's bin folder alone, so a compiler installed on the machine is not picked
    // up through it. HOME and XDG_CONFIG_HOME agree with StorePath, which is where a settings file
    // would turn up.
    ProgramResult Run(const std::vector<std::string>& arguments) {
        return RunProgram(TWGEN_EXECUTABLE, arguments,
                          {{"HOME", tree.home()},
                           {"XDG_CONFIG_HOME", tree.home() + "/.config"},
                           {"PATH", tree.bin()},
                           {"DBUS_SESSION_BUS_ADDRESS", ""},
                           {"XDG_RUNTIME_DIR", ""},
                           {"TWGEN_SERIAL_PORTS", tree.root() + "/dev/ttyUSB0"},
                           {"DISPLAY", ""},
                           {"WAYLAND_DISPLAY", ""},
                           {"QT_QPA_PLATFORM", ""}});
    }

    std::string StorePath() const { return tree.home() + "/.config/Brackwater/TWGen.json"; }

    TempDir home;
    ArduinoTree tree;
};

TEST_F(CheckProgram, NothingInstalledNamesTheCompilerAndTheLibrarysHeaders) {
    // A plain file is enough for the port to be reported as found. The status is still 1, because
    // of the compiler and the headers.
    WriteFile(tree.root() + "/dev/ttyUSB0", "");
    const ProgramResult result = Run({"--check"});
    EXPECT_EQ(result.status, 1) << result.out << result.err;
    // The newline in front ties the mark to the start of a line, so the same words further along a
    // line do not match.
    EXPECT_NE(result.out.find("\nmissing  Compiler: No way to compile the sketch."),
              std::string::npos)
        << result.out;
    for (const char* header : {"Tidewarden.h", "Tidewarden_Globals.h", "Tidewarden_Relay.h"}) {
        EXPECT_NE(result.out.find("\nmissing  " + std::string(header) + ": Not installed"),
                  std::string::npos)
            << header;
    }
    EXPECT_NE(result.out.find("\nfound    ttyUSB0: "), std::string::npos) << result.out;
    // One line per item, each starting with its mark.
    for (std::size_t start = 0; start < result.out.size();) {
        // The last line has to end in a newline as well, since the next start is taken from where
        // one was found.
        const std::size_t end = result.out.find('\n', start);
        const std::string line = result.out.substr(start, end - start);
        // The marks are padded to nine characters, which lines up the names after them.
        EXPECT_TRUE(line.starts_with("found    ") || line.starts_with("missing  ") ||
                    line.starts_with("warning  "))
            << line;
        start = end + 1;
    }
    EXPECT_FALSE(fs::exists(StorePath())) << "the settings file is never written";
}

TEST_F(CheckProgram, WithTheToolsAndTheSketchsHeadersInstalledItExitsZero) {
    // The tools go in before the first check, so that the headers are what is left to install.
    tree.CliOnPath(true);
    tree.AvrdudeOnPath();
    // Every header the first check misses, in ~/Arduino/libraries.
    const nlohmann::json first = nlohmann::json::parse(Run({"--check", "--json"}).out);
    EXPECT_EQ(first["complete"], false);
    for (const auto& item : first["items"]) {
        if (item["section"] == "libraries" && item["mark"] == "missing") {
            const std::string header = item["name"];
            // The library folder is the header's name without its last two characters:
            // Tidewarden.h gives Tidewarden.
            tree.Library(header.substr(0, header.size() - 2), {header});
        }
    }
    const ProgramResult text = Run({"--check"});
    EXPECT_EQ(text.status, 0) << text.out << text.err;
    EXPECT_EQ(text.out.find("\nmissing"), std::string::npos) << text.out;
    const ProgramResult json = Run({"--check", "--json"});
    EXPECT_EQ(json.status, 0);
    const nlohmann::json report = nlohmann::json::parse(json.out);
    EXPECT_EQ(report["complete"], true);
    // The text has one line per item, so its newlines count the items to be found in the JSON.
    std::size_t lines = 0;
    for (char c : text.out) {
        lines += c == '\n';
    }
    EXPECT_EQ(report["items"].size(), lines) << "the same items as the text";
    EXPECT_FALSE(fs::exists(StorePath()));
}

TEST_F(CheckProgram, AUsageErrorExitsWithTwo) {
    const ProgramResult result = Run({"--check", "--bogus"});
    EXPECT_EQ(result.status, 2);
    // A wrong command line is refused before any report is printed.
    EXPECT_EQ(result.out, "");
    EXPECT_TRUE(result.err.starts_with("twgen: unknown option '--bogus'")) << result.err;
}

}  // namespace
