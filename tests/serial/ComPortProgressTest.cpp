// SPDX-License-Identifier: GPL-3.0-or-later
#include "serial/ComPortProgress.h"

#include <gtest/gtest.h>

#include "support/ComPortEntries.h"

namespace {

using Rows = std::vector<std::string>;

// Applies the steps of a run to one progress object and compares the rows, status and count after
// each. All three ports are under test before the first one ends, and they end in a different
// order from the one they started in, so a result has to find its row by index and not by arrival.
TEST(ComPortProgress, EachPortIsMarkedAsItsTestGoes) {
    ComPortProgress progress(UntestedEntries({"/dev/ttyUSB0", "/dev/ttyACM0", "/dev/ttyS4"}));
    EXPECT_EQ(progress.rows(), (Rows{"ttyUSB0 … waiting", "ttyACM0 … waiting", "ttyS4 … waiting"}));
    EXPECT_EQ(progress.status(), "");
    EXPECT_EQ(progress.size(), 3u);

    // The rows build on the steps before them, so their order cannot be changed. The status names
    // the port that started last and stays there while results come in, until Done replaces it.
    // The count grows only with a port's first result: it stays at 2 for the repeated end of ttyS4
    // and for index 3, which is past the last of three rows.
    const struct {
        ComPortStep step;
        Rows rows;
        std::string status;
        std::size_t tested;
    } steps[] = {
        {{ComPortStep::Kind::Testing, 0, TestedEntry("ttyUSB0", false, false)},
         {"ttyUSB0 … testing", "ttyACM0 … waiting", "ttyS4 … waiting"},
         "Testing ttyUSB0 ...",
         0},
        {{ComPortStep::Kind::Testing, 1, TestedEntry("ttyACM0", false, false)},
         {"ttyUSB0 … testing", "ttyACM0 … testing", "ttyS4 … waiting"},
         "Testing ttyACM0 ...",
         0},
        {{ComPortStep::Kind::Testing, 2, TestedEntry("ttyS4", false, false)},
         {"ttyUSB0 … testing", "ttyACM0 … testing", "ttyS4 … testing"},
         "Testing ttyS4 ...",
         0},
        {{ComPortStep::Kind::Tested, 1, TestedEntry("ttyACM0", true, false)},
         {"ttyUSB0 … testing", "ttyACM0 … found (Legacy)", "ttyS4 … testing"},
         "Testing ttyS4 ...",
         1},
        {{ComPortStep::Kind::Tested, 2, TestedEntry("ttyS4", false, false, "No answer")},
         {"ttyUSB0 … testing", "ttyACM0 … found (Legacy)", "ttyS4 … none"},
         "Testing ttyS4 ...",
         2},
        // A second end of a port, or a port not in the list, counts for nothing.
        {{ComPortStep::Kind::Tested, 2, TestedEntry("ttyS4", true, true)},
         {"ttyUSB0 … testing", "ttyACM0 … found (Legacy)", "ttyS4 … none"},
         "Testing ttyS4 ...",
         2},
        {{ComPortStep::Kind::Tested, 3, TestedEntry("ttyS9", true, true)},
         {"ttyUSB0 … testing", "ttyACM0 … found (Legacy)", "ttyS4 … none"},
         "Testing ttyS4 ...",
         2},
        {{ComPortStep::Kind::Tested, 0, TestedEntry("ttyUSB0", true, true)},
         {"ttyUSB0 … found", "ttyACM0 … found (Legacy)", "ttyS4 … none"},
         "Testing ttyS4 ...",
         3},
        {{ComPortStep::Kind::Done, 0, {}},
         {"ttyUSB0 … found", "ttyACM0 … found (Legacy)", "ttyS4 … none"},
         "Done",
         3},
    };
    for (const auto& s : steps) {
        progress.Apply(s.step);
        EXPECT_EQ(progress.rows(), s.rows) << s.status;
        EXPECT_EQ(progress.status(), s.status);
        EXPECT_EQ(progress.tested(), s.tested) << s.status;
    }
    // Each row with its longest ending, whatever its present state: ttyS4 is listed as a legacy
    // find although its test found none.
    EXPECT_EQ(progress.LongestRows(), (Rows{"ttyUSB0 … found (Legacy)", "ttyACM0 … found (Legacy)",
                                            "ttyS4 … found (Legacy)"}));
}

}  // namespace
