// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <QDialog>
#include <vector>

#include "serial/ComPortEntry.h"
#include "serial/ComPortList.h"

class QPlainTextEdit;
class QListWidget;

// Lists every tested port with its result, sorted by text, and under the list
// why the selected port has no controller (read-only, wrapped). For information only: OK and
// Cancel both just close it.
class ComPortListDlg : public QDialog {
    Q_OBJECT

public:
    explicit ComPortListDlg(const std::vector<ComPortEntry>& entries, QWidget* parent = nullptr);

private:
    void ShowReason(int row);

    std::vector<ComPortListRow> rows_;
    QListWidget* list_;
    QPlainTextEdit* reason_;
};
