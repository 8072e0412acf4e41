// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <QFont>
#include <QHash>
#include <QLabel>
#include <QMargins>

// A label whose text wraps to its width. It keeps the height each width
// needs, so that laying out a window does not lay out a long text again for
// every width it is asked about.
class WrappedLabel : public QLabel {
    Q_OBJECT

public:
    explicit WrappedLabel(const QString& text = {}, QWidget* parent = nullptr);

    int heightForWidth(int width) const override;

private:
    // What decides the heights kept; they are dropped when it changes.
    struct Measured {
        QString text;
        QFont font;
        QMargins margins;
        int margin = 0;
        int indent = 0;
        int frameWidth = 0;
        Qt::Alignment alignment;
        Qt::TextFormat format = Qt::AutoText;
        bool operator==(const Measured&) const = default;
    };

    Measured Current() const;

    mutable Measured measured_;
    mutable QHash<int, int> heights_;
};
