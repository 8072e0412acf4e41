// SPDX-License-Identifier: GPL-3.0-or-later
#include <filesystem>
#include <string>
#include <vector>

#include <gtest/gtest.h>

#include "support/TwgenHome.h"

namespace fs = std::filesystem;

namespace {

// One run of the program: what is in the way beforehand, the arguments, and
// what it must print and return ("{home}" stands for the home folder).
struct Convention {
    const char* name;
    // Called for each row without a null check, so every row must name a function.
    void (*prepare)(const TwgenHome& home);
    std::vector<std::string> arguments;
    // In the table 0 means all was written, 1 that something failed, and 2 that the arguments were
    // refused before any work.
    int status;
    std::string out;
    std::string err;
    bool errContinues = false;  // err is only the start (the window's line follows)
};

// For rows that need nothing in the way.
void Nothing(const TwgenHome&) {}

// The header cannot be written, but the rest of the sketchbook is free, so the sketch still can.
void FileWhereTheFeaturesFolderBelongs(const TwgenHome& home) {
    WriteFile(home / "Arduino/libraries/Tidewarden_Features", "a file");
}

// Blocks everything below the sketchbook, so the header and the sketch both fail and each failed
// step gets its own line.
void FileWhereTheSketchbookBelongs(const TwgenHome& home) {
    WriteFile(home / "Arduino", "a file");
}

std::string Expand(std::string text, const TwgenHome& home) {
    // The search starts again from the beginning after each replacement, so it ends only if the
    // home path does not itself contain "{home}". The 6 is the length of that placeholder.
    for (std::size_t at; (at = text.find("{home}")) != std::string::npos;) {
        text.replace(at, 6, home.path());
    }
    return text;
}

// These hold the placeholder because each row runs in a new home, whose path is known only inside
// the loop.
const std::string kHeader = "{home}/Arduino/libraries/Tidewarden_Features/Tidewarden_Features.h";
const std::string kSketch = "{home}/Arduino/TW_032912_0134/TW_032912_0134";
const std::string kTryHelp = "Try 'twgen --help'.\n";

TEST(CommandLineConventions, ExitStatusAndMessages) {
    // The sketch's extension shows whether a switch took effect: "/force09x" yields .ino, while
    // the misspelt "-force09X" is ignored and the name stays .pde.
    const Convention conventions[] = {
        {"a sketch written beside a header that failed is a failure",
         &FileWhereTheFeaturesFolderBelongs,
         {"--generate", "controller"},
         1,
         kSketch + ".pde\n",
         "twgen: Unable to generate Tidewarden_Features.h: Cannot create " + kHeader +
             ": Not a directory.\n"},
        {"a misspelt option is refused with the option meant",
         &Nothing,
         {"--generate", "controller", "--celcius"},
         2,
         "",
         "twgen: unknown option '--celcius' (did you mean '--celsius'?)\n" + kTryHelp},
        {"the start of one option names it",
         &Nothing,
         {"--gen", "controller"},
         2,
         "",
         "twgen: unknown option '--gen' (did you mean '--generate'?)\n" + kTryHelp},
        {"an unknown option opens no window and suggests nothing far off",
         &Nothing,
         {"--bogus"},
         2,
         "",
         "twgen: unknown option '--bogus'\n" + kTryHelp},
        {"an option without a value is given none",
         &Nothing,
         {"--generate", "features", "--celsius=yes"},
         2,
         "",
         "twgen: option '--celsius' takes no value\n" + kTryHelp},
        {"the switches keep their meaning in either form",
         &Nothing,
         {"--generate", "controller", "/force09x", "-never"},
         0,
         kHeader + "\n" + kSketch + ".ino\n",
         ""},
        {"a word that is no switch is reported and ignored",
         &Nothing,
         {"-force09X", "--generate", "controller", "sketch.ino"},
         0,
         kHeader + "\n" + kSketch + ".pde\n",
         "twgen: ignoring '-force09X' (did you mean '-force09x'?)\n"
         "twgen: ignoring 'sketch.ino' (not an option or switch; see 'twgen --help')\n"},
        {"a word that is no switch is reported before the window is tried",
         &Nothing,
         {"/Dev"},
         1,
         "",
         "twgen: ignoring '/Dev' (did you mean '/dev'?)\ntwgen: ",
         true},
        {"each failure is one line with the system's reason",
         &FileWhereTheSketchbookBelongs,
         {"--generate", "controller"},
         1,
         "",
         "twgen: Cannot create {home}/Arduino: File exists.\n"
         "twgen: Cannot create {home}/Arduino/libraries: Not a directory.\n"
         "twgen: Unable to generate Tidewarden_Features.h: Cannot create "
         "{home}/Arduino/libraries/Tidewarden_Features: Not a directory.\n"
         "twgen: Unable to generate file: Cannot create {home}/Arduino/TW_032912_0134: Not a "
         "directory.\n"},
    };
    for (const Convention& c : conventions) {
        SCOPED_TRACE(c.name);
        // Each row gets a fresh home, so files left by one run cannot change the next.
        const TwgenHome home{"1332984840"};  // 03/29/2012 01:34 UTC
        c.prepare(home);
        const ProgramResult result = home.Run(c.arguments);
        EXPECT_EQ(result.status, c.status);
        EXPECT_EQ(result.out, Expand(c.out, home));
        const std::string err = Expand(c.err, home);
        if (c.errContinues) {
            EXPECT_TRUE(result.err.starts_with(err)) << result.err;
            // The first newline after the expected start must be the last character of the output,
            // so exactly one more line follows. Finding no newline fails the check too.
            EXPECT_EQ(result.err.find('\n', err.size()), result.err.size() - 1) << result.err;
        } else {
            EXPECT_EQ(result.err, err);
        }
        if (c.status == 2) {
            // This holds for rows that put nothing into the sketchbook beforehand, as the rows
            // with status 2 do.
            EXPECT_FALSE(fs::exists(home / "Arduino")) << "a usage error writes nothing";
        }
    }
}

}  // namespace
