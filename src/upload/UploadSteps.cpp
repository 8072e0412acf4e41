// SPDX-License-Identifier: GPL-3.0-or-later
#include "upload/UploadSteps.h"

namespace {

// A step not yet run; a step with a bar starts it at 0.
UploadStep NewStep(StepKind kind, std::string label, bool bar = false) {
    // A step made without a bar gets a percent of -1, and Finish later reads that sign to leave
    // such a step's percent alone.
    UploadStep step;
    step.kind = kind;
    step.label = std::move(label);
    step.percent = bar ? 0 : -1;
    return step;
}

}  // namespace

std::string_view StepStateText(StepState state) {
    switch (state) {
        case StepState::Waiting:
            return "waiting";
        case StepState::Running:
            return "running";
        case StepState::Done:
            return "done";
        case StepState::Failed:
            return "failed";
        case StepState::Cancelled:
            return "cancelled";
        case StepState::NotRun:
            break;
    }
    return "not run";
}

// The order built here is what Compile, Upload, Verify and StoreMemory compute positions from, so
// all of them must change together. With a memory sketch and one other: find 0, compile 1 and 2,
// upload 3, verify 4, the wait 5, upload 6, verify 7. A memory sketch on its own gets no wait.
UploadSteps::UploadSteps(const std::vector<std::string>& mainFiles, bool memoryFirst)
    : sketches_(mainFiles.size()), memoryFirst_(memoryFirst && mainFiles.size() > 1) {
    steps_.push_back(NewStep(StepKind::FindController, "Find the controller"));
    for (const std::string& file : mainFiles) {
        steps_.push_back(NewStep(StepKind::Compile, "Compile " + file));
    }
    for (std::size_t sketch = 0; sketch < mainFiles.size(); ++sketch) {
        steps_.push_back(NewStep(StepKind::Upload, "Upload " + mainFiles[sketch], true));
        steps_.push_back(NewStep(StepKind::Verify, "Verify " + mainFiles[sketch], true));
        if (sketch == 0 && memoryFirst_) {
            steps_.push_back(
                NewStep(StepKind::StoreMemory, "Let the memory sketch store the values"));
        }
    }
}

std::size_t UploadSteps::Compile(std::size_t sketch) const {
    return 1 + sketch;
}

std::size_t UploadSteps::Upload(std::size_t sketch) const {
    // All compile steps come before the first upload, and each sketch takes two places. For the
    // second of two sketches with the wait: 1 + 2 + 2 + 1 = 6.
    return 1 + sketches_ + 2 * sketch + (memoryFirst_ && sketch > 0 ? 1 : 0);
}

std::size_t UploadSteps::Verify(std::size_t sketch) const {
    return Upload(sketch) + 1;
}

std::size_t UploadSteps::StoreMemory() const {
    // This is the wait's position only when memoryFirst_ holds; otherwise no such step is in the
    // list.
    return Verify(0) + 1;
}

void UploadSteps::Start(std::size_t step) {
    steps_[step].state = StepState::Running;
}

void UploadSteps::Finish(std::size_t step) {
    steps_[step].state = StepState::Done;
    if (steps_[step].percent >= 0) {
        steps_[step].percent = 100;
    }
}

void UploadSteps::SetPercent(std::size_t step, int percent) {
    steps_[step].percent = percent;
}

void UploadSteps::SetDetail(std::size_t step, std::string detail) {
    steps_[step].detail = std::move(detail);
}

void UploadSteps::Fail(std::size_t step) {
    Stop(step, StepState::Failed);
}

void UploadSteps::Cancel(std::size_t step) {
    Stop(step, StepState::Cancelled);
}

// The step's own state is set before the loop, so a step stopped while still waiting keeps Failed
// or Cancelled. Steps already done keep their state too.
void UploadSteps::Stop(std::size_t step, StepState state) {
    steps_[step].state = state;
    for (UploadStep& other : steps_) {
        if (other.state == StepState::Waiting) {
            other.state = StepState::NotRun;
        }
    }
}
