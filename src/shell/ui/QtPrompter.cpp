/*
 * Puts the program's messages, questions and file choices to the user in modal dialogs, each call
 * waiting for the answer. Show and Ask build a box with NewBox and hand it to RunBox, which runs
 * and deletes it, so the box must not be used afterwards. Parent picks the window each dialog
 * belongs to at the moment of the call.
 */
#include "shell/ui/QtPrompter.h"

#include <QApplication>
#include <QFileDialog>
#include <QMessageBox>

#include "shell/ui/QtText.h"

namespace {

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
    // The nested event loop in exec can destroy the parent and the box with it. The guard then
    // turns null, and the result is NoButton, which Ask takes as a no.
    const QPointer<QMessageBox> guard(box);
    box->exec();
    if (!guard) {
        return QMessageBox::NoButton;
    }
    // The button must be read before the box that owns it is deleted.
    const QMessageBox::StandardButton pressed = box->standardButton(box->clickedButton());
    delete box;
    return pressed;
}

QMessageBox* NewBox(std::string_view text, MessageIcon icon, QMessageBox::StandardButtons buttons,
                    QWidget* parent) {
    auto* box = new QMessageBox(BoxIcon(icon), kTitle, ToQString(text), buttons, parent);
    // Keeps text that looks like markup, such as a name in angle brackets, visible as written.
    box->setTextFormat(Qt::PlainText);
    return box;
}

}  // namespace

QWidget* QtPrompter::Parent() const {
    // A dialog already open becomes the parent, so that the new box appears above it rather than
    // behind it.
    if (QWidget* modal = QApplication::activeModalWidget()) {
        return modal;
    }
    return mainWindow_.data();
}

void QtPrompter::Show(std::string_view text, MessageIcon icon) {
    RunBox(NewBox(text, icon, QMessageBox::Ok, Parent()));
}

bool QtPrompter::Ask(std::string_view question, MessageIcon icon) {
    QMessageBox* box = NewBox(question, icon, QMessageBox::Yes | QMessageBox::No, Parent());
    box->setDefaultButton(QMessageBox::Yes);
    // Escape and closing the box count as No, so only pressing Yes, the default button, returns
    // true.
    box->setEscapeButton(QMessageBox::No);
    return RunBox(box) == QMessageBox::Yes;
}

std::optional<std::string> QtPrompter::ChooseFileToOpen(const FileOpenRequest& request) {
    QString start = ToQString(request.initialName);
    if (!request.initialFolder.empty()) {
        // Folder "/home/a" and name "x.h" start the dialog at "/home/a/x.h"; an empty name leaves
        // just the folder with its slash.
        start = ToQString(request.initialFolder) + u'/' + start;
    }
    // Qt reads the patterns from the parentheses, as in "Headers (*.h)".
    const QString filter =
        ToQString(request.filterName) + QStringLiteral(" (") + ToQString(request.pattern) + u')';
    const QString chosen =
        QFileDialog::getOpenFileName(Parent(), ToQString(request.title), start, filter);
    // Qt returns an empty name when the user cancels.
    if (chosen.isEmpty()) {
        return std::nullopt;
    }
    return chosen.toStdString();
}
