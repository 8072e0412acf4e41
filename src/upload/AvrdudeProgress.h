// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <string>
#include <string_view>

// Follows avrdude's progress bars in its output as it arrives, in pieces of
// any size. avrdude draws a bar as "Writing | ###... | 100% 0.15s": on a
// terminal redrawn after each carriage return with its percentage, else as
// the header and then one '#' for every 2 percent. Its first "Reading" bar
// reads the chip's signature; the "Writing" bar writes the flash; the
// "Reading" bar after it reads the flash back to verify it.
class AvrdudeProgress {
public:
    enum class Phase { Starting, Writing, Verifying };

    // Takes the next piece of output; true when the phase or percentage changed.
    bool Feed(std::string_view output);

    Phase phase() const { return phase_; }
    // How far the phase's bar is, 0 to 100; 0 while starting.
    int percent() const { return phase_ == Phase::Starting ? 0 : percent_; }
    // Whether the Writing bar began: something may have been written.
    bool writingBegan() const { return writingBegan_; }
    // Whether the Writing bar reached its end.
    bool writingEnded() const { return writingEnded_; }

private:
    void TakeCharacter(char c);
    void StartBar(std::string_view header);
    void SetPercent(int percent);

    Phase phase_ = Phase::Starting;
    int percent_ = 0;
    bool writingBegan_ = false;
    bool writingEnded_ = false;
    bool inBar_ = false;       // between a bar's header and its end
    bool barComplete_ = true;  // the last bar reached 100%
    int hashes_ = 0;           // '#' since the bar's header, in this drawing
    std::string line_;         // the line so far, since the last line break or carriage return
    bool changed_ = false;
};
