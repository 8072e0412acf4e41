// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <QDialog>

struct GenerationPreview;
struct PreviewedFile;
class QWidget;

// "Preview": one tab per file a Generate would write, each showing how it
// differs from the file on disk: added and removed lines marked and coloured,
// unchanged runs folded with their count. "Generate" closes it accepted, so
// the caller runs the normal Generate; "Close" and Escape only close it.
class PreviewDlg : public QDialog {
    Q_OBJECT

public:
    explicit PreviewDlg(const GenerationPreview& preview, QWidget* parent = nullptr);

private:
    QWidget* FileTab(const PreviewedFile& file);
};
