// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <cstddef>
#include <string>
#include <string_view>
#include <vector>

// The steps of one upload, in order: find the controller, compile each
// sketch, then upload and verify each, with the wait for the memory sketch to
// store its values between the memory sketch and the controller sketch.
enum class StepKind { FindController, Compile, Upload, Verify, StoreMemory };

enum class StepState { Waiting, Running, Done, Failed, Cancelled, NotRun };

struct UploadStep {
    StepKind kind = StepKind::FindController;
    std::string label;  // "Compile TW_010227_1003.ino"
    StepState state = StepState::Waiting;
    int percent = -1;    // how far a step with a progress bar is, 0 to 100; -1 without one
    std::string detail;  // what the step is at or found ("Testing ttyUSB0 ...")

    bool operator==(const UploadStep&) const = default;
};

// "waiting", "running", "done", "failed", "cancelled", "not run".
std::string_view StepStateText(StepState state);

class UploadSteps {
public:
    // The steps for the sketches' main files, in upload order; with
    // memoryFirst the first is the memory sketch, and the wait follows it
    // when another sketch does.
    UploadSteps(const std::vector<std::string>& mainFiles, bool memoryFirst);

    const std::vector<UploadStep>& steps() const { return steps_; }

    // Where a step is: the find step, or a step of the sketch at that position.
    std::size_t Find() const { return 0; }
    std::size_t Compile(std::size_t sketch) const;
    std::size_t Upload(std::size_t sketch) const;
    std::size_t Verify(std::size_t sketch) const;
    // The wait after the memory sketch; only with memoryFirst.
    std::size_t StoreMemory() const;

    void Start(std::size_t step);
    void Finish(std::size_t step);
    void SetPercent(std::size_t step, int percent);
    void SetDetail(std::size_t step, std::string detail);
    // The step failed or was cancelled; every step still waiting is not run.
    void Fail(std::size_t step);
    void Cancel(std::size_t step);

private:
    void Stop(std::size_t step, StepState state);

    std::vector<UploadStep> steps_;
    std::size_t sketches_ = 0;
    bool memoryFirst_ = false;
};
