// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <functional>
#include <string>

// Where test doubles report a broken expectation: GoogleTest's failure list
// by default; the window tests send it to Qt Test instead.
void ReportTestFailure(const std::string& message);
void SetTestFailureReporter(std::function<void(const std::string&)> reporter);
