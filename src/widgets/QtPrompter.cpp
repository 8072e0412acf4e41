// SPDX-License-Identifier: GPL-3.0-or-later
#include "widgets/QtPrompter.h"

#include <QApplication>
#include <QFileDialog>
#include <QMessageBox>

#include "widgets/ListQuestionDlg.h"
#include "widgets/QtText.h"

namespace {

// Puts messages, questions and file choices on the screen and turns the user's reply into plain
// values. Each call takes its parent from Parent() and waits until the user has answered. NewBox
// builds the message boxes and RunBox runs and deletes them. A parent can be destroyed during that
// wait, so the dialogs made on the heap are watched by a QPointer, and one that has vanished
// counts as a refusal: false, Cancel or no file.
const QString kTitle = QStringLiteral("TWGen");

QMessageBox::Icon BoxIcon(MessageIcon icon) {
    switch (icon) {
        case MessageIcon::Information:
            return QMessageBox::Information;
        case MessageIcon::Warning:
            return QMessageBox::Warning;
        case MessageIcon::Question:
            return QMessageBox::Question;
        case MessageIcon::None:
            break;
    }
    return QMessageBox::NoIcon;
}

// Runs a box and returns the button pressed. The box lives on the heap so
// that a parent closed meanwhile takes it along safely.
QMessageBox::StandardButton RunBox(QMessageBox* box) {
    // Becomes null when the box is destroyed, which tells the two cases apart after exec(): a box
    // already gone must be neither read nor deleted again.
    const QPointer<QMessageBox> guard(box);
    box->exec();
    if (!guard) {
        return QMessageBox::NoButton;
    }
    // The button belongs to the box, so it is turned into a plain value before the box is deleted.
    const QMessageBox::StandardButton pressed = box->standardButton(box->clickedButton());
    delete box;
    return pressed;
}

// The box returned is meant for RunBox, which deletes it. Plain text shows characters such as < as
// they are in a message.
QMessageBox* NewBox(std::string_view text, MessageIcon icon, QMessageBox::StandardButtons buttons,
                    QWidget* parent) {
    auto* box = new QMessageBox(BoxIcon(icon), kTitle, ToQString(text), buttons, parent);
    box->setTextFormat(Qt::PlainText);
    return box;
}

// "Name (pattern)", as a file dialog lists a filter.
QString FileFilter(const std::string& name, const std::string& pattern) {
    return ToQString(name) + QStringLiteral(" (") + ToQString(pattern) + u')';
}

// The proposed name in its folder, or alone when no folder is given.
QString StartPath(const std::string& folder, const std::string& name) {
    return folder.empty() ? ToQString(name) : ToQString(folder) + u'/' + ToQString(name);
}

}  // namespace

// Asked anew for each box, so that a question raised from within a dialog stacks on that dialog.
// The result is null when no modal window is open and the main window is unset or destroyed; the
// box then has no parent.
QWidget* QtPrompter::Parent() const {
    if (QWidget* modal = QApplication::activeModalWidget()) {
        return modal;
    }
    return mainWindow_.data();
}

void QtPrompter::Show(std::string_view text, MessageIcon icon) {
    RunBox(NewBox(text, icon, QMessageBox::Ok, Parent()));
}

// Only Yes gives true: No, Escape and a box destroyed with its parent all give false.
bool QtPrompter::Ask(std::string_view question, MessageIcon icon) {
    QMessageBox* box = NewBox(question, icon, QMessageBox::Yes | QMessageBox::No, Parent());
    box->setDefaultButton(QMessageBox::Yes);
    box->setEscapeButton(QMessageBox::No);
    return RunBox(box) == QMessageBox::Yes;
}

bool QtPrompter::AskOverList(std::string_view /*text*/, const ListQuestion& list,
                             MessageIcon icon) {
    // On the heap, like a box, so that a parent closed meanwhile takes it along.
    auto* dialog = new ListQuestionDlg(list, icon, Parent());
    const QPointer<ListQuestionDlg> guard(dialog);
    // Kept in a local variable, as the dialog may no longer exist once exec() returns.
    const bool yes = dialog->exec() == QDialog::Accepted;
    if (!guard) {
        return false;
    }
    delete dialog;
    return yes;
}

Answer QtPrompter::AskYesNoCancel(std::string_view question, MessageIcon icon) {
    QMessageBox* box =
        NewBox(question, icon, QMessageBox::Yes | QMessageBox::No | QMessageBox::Cancel, Parent());
    box->setDefaultButton(QMessageBox::Yes);
    box->setEscapeButton(QMessageBox::Cancel);
    const QMessageBox::StandardButton pressed = RunBox(box);
    if (pressed == QMessageBox::Yes) {
        return Answer::Yes;
    }
    // Everything but Yes and No counts as Cancel, including the NoButton that RunBox returns for a
    // vanished box.
    return pressed == QMessageBox::No ? Answer::No : Answer::Cancel;
}

std::optional<std::string> QtPrompter::ChooseFileToOpen(const FileOpenRequest& request) {
    const QString chosen = QFileDialog::getOpenFileName(
        Parent(), ToQString(request.title), StartPath(request.initialFolder, request.initialName),
        FileFilter(request.filterName, request.pattern));
    // Qt returns an empty name when the user cancels.
    if (chosen.isEmpty()) {
        return std::nullopt;
    }
    return chosen.toStdString();
}

std::optional<std::string> QtPrompter::ChooseFileToSave(const FileSaveRequest& request) {
    // On the heap, like a box, so that a parent closed meanwhile takes it along.
    auto* dialog = new QFileDialog(Parent(), ToQString(request.title),
                                   StartPath(request.initialFolder, request.initialName),
                                   FileFilter(request.filterName, request.pattern));
    dialog->setAcceptMode(QFileDialog::AcceptSave);
    dialog->setFileMode(QFileDialog::AnyFile);
    // Added to a name typed without a suffix: with "ino", "blink" becomes "blink.ino".
    dialog->setDefaultSuffix(ToQString(request.defaultSuffix));
    const QPointer<QFileDialog> guard(dialog);
    const bool accepted = dialog->exec() == QDialog::Accepted;
    if (!guard) {
        return std::nullopt;
    }
    // Read before the dialog is deleted. The list can hold the proposed name even after a cancel,
    // so accepted is tested as well.
    const QStringList chosen = dialog->selectedFiles();
    delete dialog;
    if (!accepted || chosen.isEmpty()) {
        return std::nullopt;
    }
    return chosen.first().toStdString();
}
