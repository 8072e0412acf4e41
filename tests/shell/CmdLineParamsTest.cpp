// SPDX-License-Identifier: GPL-3.0-or-later
#include "shell/CmdLineParams.h"

#include <gtest/gtest.h>

namespace {

// The overrides by their stored codes; -1 for none.
struct Case {
    std::vector<std::string> arguments;
    int mode;
    int savePolicy;
    int libraryVersion;
};

// Flattens an optional override to a plain int, so that one row of the table can state both
// whether it is set and which value it has. The codes expected below start at 0, so -1 cannot be
// mistaken for one.
template <typename Code>
int CodeOf(const std::optional<Code>& override) {
    return override ? static_cast<int>(*override) : -1;
}

class CmdLineParamsCases : public ::testing::TestWithParam<Case> {};

TEST_P(CmdLineParamsCases, SettlesOverrides) {
    const Case& c = GetParam();
    const CmdLineParams params = CmdLineParams::Parse(c.arguments);
    // Arguments that set no override are counted too: {"/unknown", "-"} gives 2.
    EXPECT_EQ(params.parameterCount, static_cast<int>(c.arguments.size()));
    EXPECT_EQ(CodeOf(params.modeOverride), c.mode);
    EXPECT_EQ(CodeOf(params.savePolicyOverride), c.savePolicy);
    EXPECT_EQ(CodeOf(params.libraryVersionOverride), c.libraryVersion);
}

// A switch must match exactly, case included, after one "/" or "-", so "/DEV", "/devx" and "--dev"
// leave everything unset. For switches of one kind the last wins: "/dev" then "/normal" gives mode
// 0.
INSTANTIATE_TEST_SUITE_P(
    Switches, CmdLineParamsCases,
    ::testing::Values(Case{{}, -1, -1, -1}, Case{{"/dev"}, 1, -1, -1}, Case{{"-dev"}, 1, -1, -1},
                      Case{{"dev"}, -1, -1, -1}, Case{{"/DEV"}, -1, -1, -1},
                      Case{{"-Dev"}, -1, -1, -1}, Case{{"/devx"}, -1, -1, -1},
                      Case{{"/dev", "/normal"}, 0, -1, -1}, Case{{"/never", "/always"}, -1, 0, -1},
                      Case{{"-prompt"}, -1, 1, -1}, Case{{"-never"}, -1, 2, -1},
                      Case{{"/autodetect"}, -1, -1, 0}, Case{{"/force08x"}, -1, -1, 1},
                      Case{{"-force09x", "sketch.ino"}, -1, -1, 2},
                      Case{{"sketch.ino"}, -1, -1, -1}, Case{{"/unknown", "-"}, -1, -1, -1},
                      Case{{"--dev"}, -1, -1, -1}));

}  // namespace
