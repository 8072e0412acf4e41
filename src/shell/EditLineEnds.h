// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <string>
#include <string_view>

// Stored and generated text ends its lines with CR LF; the window's edits
// hold LF alone. These convert at that boundary.

// For an edit: every CR LF becomes LF; any other character stays.
std::string ToEditLineEnds(std::string_view stored);

// From an edit: every LF becomes CR LF, and a CR LF already there stays one.
std::string FromEditLineEnds(std::string_view edited);
