// SPDX-License-Identifier: GPL-3.0-or-later
#include "cli/UploadStepsStream.h"

#include <string>

namespace {

// Turns successive snapshots of an upload's steps into text on a stream. ShowSteps compares each
// step with the copy kept from the call before, so an unchanged step writes nothing. A running
// step goes through Draw on a terminal, which leaves its line open; EndLine must erase that line
// before an ended step gets its own, and the destructor does the same for one still open.
constexpr int kBarWidth = 30;

bool Ended(StepState state) {
    return state == StepState::Done || state == StepState::Failed || state == StepState::Cancelled;
}

// "Upload TW_010227_1003.ino [#########      ]  30%", "Find the controller: Asking ...".
std::string RunningText(const UploadStep& step) {
    if (step.percent >= 0) {
        // Rounds down: 45 percent gives 45 * 30 / 100 = 13 marks and 17 spaces. The percent must
        // not exceed 100, or the count of spaces goes negative.
        const int filled = step.percent * kBarWidth / 100;
        return step.label + " [" + std::string(static_cast<std::size_t>(filled), '#') +
               std::string(static_cast<std::size_t>(kBarWidth - filled), ' ') + "] " +
               std::to_string(step.percent) + "%";
    }
    return step.detail.empty() ? step.label + " ..." : step.label + ": " + step.detail;
}

// With the detail where the line of the running step is gone.
std::string EndedText(const UploadStep& step, bool withDetail) {
    std::string text = step.label + ": " + std::string(StepStateText(step.state));
    if (withDetail && !step.detail.empty()) {
        text += " (" + step.detail + ")";
    }
    return text;
}

}  // namespace

UploadStepsStream::~UploadStepsStream() {
    EndLine();
}

void UploadStepsStream::ShowSteps(const std::vector<UploadStep>& steps) {
    std::lock_guard lock(mutex_);
    // A step seen for the first time is compared with a default UploadStep.
    shown_.resize(steps.size());
    for (std::size_t i = 0; i < steps.size(); ++i) {
        const UploadStep& step = steps[i];
        UploadStep& before = shown_[i];
        if (step == before) {
            continue;
        }
        const bool changedState = step.state != before.state;
        const bool changedDetail = step.detail != before.detail;
        before = step;
        if (step.state == StepState::Waiting || step.state == StepState::NotRun) {
            continue;
        }
        if (Ended(step.state)) {
            // A new detail on a step that had already ended writes nothing.
            if (changedState) {
                EndLine();
                err_ << EndedText(step, terminal_) << '\n';
            }
            continue;
        }
        // On a terminal a new percent alone redraws the line; elsewhere it writes nothing, or a
        // log would fill with progress.
        if (terminal_) {
            Draw(step);
        } else if (changedState || changedDetail) {
            err_ << (step.detail.empty() ? step.label + " ..." : step.label + ": " + step.detail)
                 << '\n';
        }
    }
    err_.flush();
}

void UploadStepsStream::Draw(const UploadStep& step) {
    // Back to column one and erase to the end, so a shorter text leaves nothing of a longer one
    // behind.
    err_ << "\r\033[K" << RunningText(step);
    lineOpen_ = true;
}

void UploadStepsStream::EndLine() {
    if (lineOpen_) {
        err_ << "\r\033[K";
        lineOpen_ = false;
    }
}
