// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <QDialog>

#include "shell/Prompter.h"

// A Yes/No question over a list: the lead, a table with each row as the user
// reads it and, in a second column and on hover, as a file holds it, then the
// closing text. Yes is the default; Escape answers No.
class ListQuestionDlg : public QDialog {
    Q_OBJECT

public:
    ListQuestionDlg(const ListQuestion& question, MessageIcon icon, QWidget* parent = nullptr);
};
