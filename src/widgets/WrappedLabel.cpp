// SPDX-License-Identifier: GPL-3.0-or-later
#include "widgets/WrappedLabel.h"

namespace {

// Widths kept at most; a window resized by hand asks for many.
constexpr qsizetype kMaxKept = 32;

}  // namespace

WrappedLabel::WrappedLabel(const QString& text, QWidget* parent) : QLabel(text, parent) {
    setWordWrap(true);
}

int WrappedLabel::heightForWidth(int width) const {
    const Measured current = Current();
    // One changed property makes every kept height stale, so all go at once. A full table is
    // emptied the same way: the 33rd width starts it afresh.
    if (!(current == measured_) || heights_.size() >= kMaxKept) {
        measured_ = current;
        heights_.clear();
    }
    const auto kept = heights_.constFind(width);
    if (kept != heights_.constEnd()) {
        return *kept;
    }
    const int height = QLabel::heightForWidth(width);
    heights_.insert(width, height);
    return height;
}

// The values follow the order of Measured's fields; a property that affects the height belongs in
// both.
WrappedLabel::Measured WrappedLabel::Current() const {
    return {text(),   font(),       contentsMargins(), margin(),
            indent(), frameWidth(), alignment(),       textFormat()};
}
