// SPDX-License-Identifier: GPL-3.0-or-later
#include "support/TestFailure.h"

#include <utility>

#include <gtest/gtest.h>

namespace {

// One function-local static holds the reporter, built on first use, so a report made during static
// initialisation finds it ready. Setting another replaces it for the whole process.
std::function<void(const std::string&)>& Reporter() {
    static std::function<void(const std::string&)> reporter = [](const std::string& message) {
        ADD_FAILURE() << message;
    };
    return reporter;
}

}  // namespace

void ReportTestFailure(const std::string& message) {
    Reporter()(message);
}

void SetTestFailureReporter(std::function<void(const std::string&)> reporter) {
    Reporter() = std::move(reporter);
}
