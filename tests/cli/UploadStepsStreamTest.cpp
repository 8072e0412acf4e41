// SPDX-License-Identifier: GPL-3.0-or-later
#include "cli/UploadStepsStream.h"

#include <sstream>

#include <gtest/gtest.h>

// The upload's steps on standard error: one line per change of a state or a
// detail on a pipe, the running step redrawn in place with its bar on a terminal.

namespace {

// Replays one fixed upload through UploadStepsStream and compares everything it prints. Run gives
// five successive states of the same two steps: both waiting, the upload running, at 50 percent,
// with a detail, and finally done while the verify has failed. Shown feeds them to a new stream in
// that order, since the output depends on what changed from one call to the next.
std::vector<std::vector<UploadStep>> Run() {
    UploadStep upload{StepKind::Upload, "Upload TW.ino", StepState::Waiting, 0, ""};
    UploadStep verify{StepKind::Verify, "Verify TW.ino", StepState::Waiting, 0, ""};
    std::vector<std::vector<UploadStep>> shown;
    shown.push_back({upload, verify});
    upload.state = StepState::Running;
    shown.push_back({upload, verify});
    upload.percent = 50;
    shown.push_back({upload, verify});
    upload.detail = "writing";
    shown.push_back({upload, verify});
    upload.state = StepState::Done;
    upload.percent = 100;
    verify.state = StepState::Failed;
    shown.push_back({upload, verify});
    return shown;
}

// The inner block destroys the stream before the text is read, so anything it still writes at its
// end is included.
std::string Shown(bool terminal) {
    std::ostringstream err;
    {
        UploadStepsStream stream(err, terminal);
        for (const std::vector<UploadStep>& steps : Run()) {
            stream.ShowSteps(steps);
        }
    }
    return err.str();
}

// The change to 50 percent prints no line here, and neither do steps that are still waiting.
TEST(UploadStepsStream, PlainLinesOnAPipe) {
    EXPECT_EQ(Shown(false),
              "Upload TW.ino ...\n"
              "Upload TW.ino: writing\n"
              "Upload TW.ino: done\n"
              "Verify TW.ino: failed\n");
}

TEST(UploadStepsStream, OneLineRedrawnWithItsBarOnATerminal) {
    // The bar has 30 places, so 50 percent fills 15 of them.
    const std::string bar = "[" + std::string(15, '#') + std::string(15, ' ') + "] 50%";
    // Each redraw begins with a carriage return and the sequence that clears the line. The detail
    // changes nothing in the bar, which is drawn again as it was, and shows up only in the closing
    // line.
    EXPECT_EQ(Shown(true), "\r\033[KUpload TW.ino [" + std::string(30, ' ') +
                               "] 0%"
                               "\r\033[KUpload TW.ino " +
                               bar + "\r\033[KUpload TW.ino " + bar +
                               "\r\033[KUpload TW.ino: done (writing)\n"
                               "Verify TW.ino: failed\n");
}

}  // namespace
