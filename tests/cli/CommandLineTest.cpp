// SPDX-License-Identifier: GPL-3.0-or-later
#include "cli/CommandLine.h"

#include <algorithm>
#include <filesystem>

#include <gtest/gtest.h>

#include "support/TwgenHome.h"

namespace {

#ifdef TWGEN_GUI
// Tests the command line at two levels. CommandLine::Parse is called directly to see how words are
// sorted into an action, the headless options and the switches' parameters. The built program is
// then run as a process in a temporary home, and its exit status, output and remaining files are
// checked. This constant tells whether the build includes the window, because the test of a
// missing window module has no meaning without it.
constexpr bool kWindowBuilt = true;
#else
constexpr bool kWindowBuilt = false;
#endif

TEST(CommandLine, SeparatesHeadlessOptionsFromSwitches) {
    const CommandLine line =
        CommandLine::Parse({"/force09x", "--generate", "controller", "--celsius", "-never",
                            "--portal", "sketch.ino", "--pwm-slope", "/nonsense"});
    EXPECT_EQ(line.action, CommandLine::Action::Generate);
    EXPECT_EQ(line.kind, "controller");
    EXPECT_TRUE(line.options.celsius);
    EXPECT_TRUE(line.options.portal);
    EXPECT_TRUE(line.options.pwmSlope);
    EXPECT_EQ(line.params.libraryVersionOverride, LibraryChoice::Force09x);
    EXPECT_EQ(line.params.savePolicyOverride, SavePolicy::Never);
    // Counts "/force09x", "-never", "sketch.ino" and "/nonsense". Words no switch matches are
    // counted too, but the double-dash options and the KIND are not.
    EXPECT_EQ(line.params.parameterCount, 4);

    EXPECT_EQ(CommandLine::Parse({"--generate=memory"}).kind, "memory");
    EXPECT_EQ(CommandLine::Parse({"-dev"}).action, CommandLine::Action::Window);
    EXPECT_EQ(CommandLine::Parse({"-dev"}).params.modeOverride, LibraryMode::Development);
    // Help is chosen even when an unknown word stands before it.
    EXPECT_EQ(CommandLine::Parse({"x", "--help"}).action, CommandLine::Action::Help);
    EXPECT_EQ(CommandLine::Parse({"--version"}).action, CommandLine::Action::Version);
    // A missing KIND, an unknown one and a second --generate are all usage errors, the last even
    // though both of its KINDs are valid.
    EXPECT_EQ(CommandLine::Parse({"--generate"}).action, CommandLine::Action::UsageError);
    EXPECT_EQ(CommandLine::Parse({"--generate", "everything"}).action,
              CommandLine::Action::UsageError);
    EXPECT_EQ(CommandLine::Parse({"--generate", "memory", "--generate", "standard"}).action,
              CommandLine::Action::UsageError);
}

class TwgenProgram : public ::testing::Test {
protected:
    ProgramResult Run(const std::vector<std::string>& arguments) { return home.Run(arguments); }

    // The test framework builds a new fixture for each test, so each starts with a home of its
    // own.
    TwgenHome home;
};

TEST_F(TwgenProgram, HelpAndVersion) {
    const ProgramResult help = Run({"--help"});
    EXPECT_EQ(help.status, 0);
    EXPECT_NE(help.out.find("--generate KIND"), std::string::npos);
    EXPECT_NE(help.out.find("force08x"), std::string::npos);
    const ProgramResult version = Run({"--version"});
    EXPECT_EQ(version.status, 0);
    EXPECT_EQ(version.out, "TWGen 1.2.2.171\n");
}

TEST_F(TwgenProgram, UsageErrorsExitWithTwoAndLeaveTheStoreAlone) {
    // Even a store that would be moved aside at a real start is not touched.
    const std::string store = home / ".config/Brackwater/TWGen.json";
    WriteFile(store, "not json");
    // The valid switch beside the bad KIND does not rescue the run or add to the message.
    const ProgramResult unknown = Run({"--generate", "everything", "-dev"});
    EXPECT_EQ(unknown.status, 2);
    EXPECT_EQ(unknown.out, "");
    EXPECT_EQ(unknown.err,
              "twgen: unknown KIND 'everything' for --generate (controller, features, memory or "
              "standard)\nTry 'twgen --help'.\n");
    EXPECT_EQ(Run({"--generate"}).status, 2);
    EXPECT_EQ(ReadFile(store), "not json");
    // Counts the folder's entries: the store is still the only one, so no copy moved aside and no
    // key file has appeared.
    EXPECT_EQ(std::distance(std::filesystem::directory_iterator(home / ".config/Brackwater"),
                            std::filesystem::directory_iterator()),
              1);
}

TEST_F(TwgenProgram, WindowWithoutADisplaySaysWhyInOneLine) {
    // No arguments and switches alone both ask for the window, so both must end the same way.
    for (const std::vector<std::string>& arguments :
         {std::vector<std::string>{}, std::vector<std::string>{"-dev", "/never"}}) {
        const ProgramResult result = Run(arguments);
        EXPECT_EQ(result.status, 1);
        EXPECT_EQ(result.out, "");
        // One line why (no display, or a build without the window), then the way out.
        EXPECT_TRUE(result.err.starts_with("twgen: ")) << result.err;
        EXPECT_TRUE(result.err.ends_with("; use --generate KIND (see 'twgen --help').\n"))
            << result.err;
        // Together with the ending checked above, a single newline means the whole output is one
        // line.
        EXPECT_EQ(std::count(result.err.begin(), result.err.end(), '\n'), 1) << result.err;
    }
    EXPECT_FALSE(std::filesystem::exists(home / ".config/Brackwater"));
}

// Neither the window's toolkit nor the Secret Service's libraries are loaded
// by a run that needs neither.
TEST_F(TwgenProgram, HeadlessRunLoadsNoToolkitOrSecretServiceLibrary) {
    // The loader names every library it starts.
    const ProgramResult result = RunProgram(
        TWGEN_EXECUTABLE, {"--generate", "features"},
        {{"HOME", home.path()}, {"XDG_CONFIG_HOME", home / ".config"}, {"LD_DEBUG", "libs"}});
    EXPECT_EQ(result.status, 0) << result.err;
    // Proves that the loader's trace was really written to the error output. Without it the
    // searches below would find nothing and pass for the wrong reason.
    EXPECT_NE(result.err.find("calling init: "), std::string::npos) << result.err;
    EXPECT_EQ(result.err.find("libQt6"), std::string::npos) << result.err;
    EXPECT_EQ(result.err.find("libsecret"), std::string::npos) << result.err;
    EXPECT_EQ(result.err.find("libglib"), std::string::npos) << result.err;
}

TEST_F(TwgenProgram, WindowThatCannotBeLoadedSaysWhyInOneLine) {
    // A build without the window fails with another reason, and the message expected below would
    // not appear.
    if (!kWindowBuilt) {
        GTEST_SKIP() << "this build has no window";
    }
    // The program alone, without the window module beside it.
    const std::string alone = home / "bin/twgen";
    std::filesystem::create_directories(home / "bin");
    // The window module is looked for beside the program, so a copy in an otherwise empty folder
    // cannot find it.
    std::filesystem::copy_file(TWGEN_EXECUTABLE, alone);
    const ProgramResult result = RunProgram(
        alone, {},
        {{"HOME", home.path()}, {"XDG_CONFIG_HOME", home / ".config"}, {"LD_LIBRARY_PATH", ""}});
    EXPECT_EQ(result.status, 1);
    // The loader's reason stands between the parentheses and varies, so only the text around it
    // and the module's name are checked.
    EXPECT_TRUE(result.err.starts_with("twgen: cannot load the window (")) << result.err;
    EXPECT_NE(result.err.find("twgen-window.so"), std::string::npos) << result.err;
    EXPECT_TRUE(result.err.ends_with("); use --generate KIND (see 'twgen --help').\n"))
        << result.err;
    EXPECT_EQ(std::count(result.err.begin(), result.err.end(), '\n'), 1) << result.err;
    // The failed start must not leave a settings folder behind.
    EXPECT_FALSE(std::filesystem::exists(home / ".config/Brackwater"));
}

}  // namespace
