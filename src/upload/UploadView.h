// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <string_view>
#include <vector>

#include "upload/UploadSteps.h"

// Where an upload shows its progress: the dialog, or standard error in a run
// without a window. Called on the thread the upload runs on.
class UploadView {
public:
    virtual ~UploadView() = default;

    // The steps, after each change of a state, a percentage or a detail.
    virtual void ShowSteps(const std::vector<UploadStep>& steps) = 0;

    // The tools' output as it comes, and the command line of each tool run.
    virtual void ShowOutput(std::string_view text) = 0;
};
