// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <mutex>
#include <ostream>
#include <string_view>
#include <vector>

#include "upload/UploadView.h"

// An upload's steps on a stream. On a terminal the running step is one line
// redrawn in place (its bar, or what it is at) and each ended step stays as
// a line of its own; elsewhere every change of a step's state or detail is a
// line. The tools' output is not shown: a failure's sentence says what matters.
class UploadStepsStream : public UploadView {
public:
    UploadStepsStream(std::ostream& err, bool terminal) : err_(err), terminal_(terminal) {}
    ~UploadStepsStream() override;

    void ShowSteps(const std::vector<UploadStep>& steps) override;
    void ShowOutput(std::string_view) override {}

private:
    void Draw(const UploadStep& step);
    void EndLine();

    std::mutex mutex_;
    std::ostream& err_;
    bool terminal_;
    std::vector<UploadStep> shown_;
    bool lineOpen_ = false;  // on a terminal: a running step's line is drawn
};
