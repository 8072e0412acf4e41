// SPDX-License-Identifier: GPL-3.0-or-later
#include <QDialog>
#include <QFileDialog>
#include <QFileSystemModel>
#include <QLabel>
#include <QLineEdit>
#include <QMessageBox>
#include <QPushButton>
#include <QSignalSpy>
#include <QTreeWidget>

#include "UiTestMain.h"
#include "WindowServices.h"
#include "support/TempDir.h"
#include "widgets/ListQuestionDlg.h"
#include "widgets/QtPrompter.h"

namespace {

// What one message box looked like while it was up. AnswerBox fills it before pressing the key,
// because the box may be gone by the time the prompter's call returns and the test compares.
struct SeenBox {
    QString title;
    QString text;
    // These defaults are also what a test sees if no box was noted. NoIcon is a valid expectation
    // too, so a test expecting it needs another field, such as parent or buttons, to show that a
    // box appeared.
    QMessageBox::Icon icon = QMessageBox::NoIcon;
    QWidget* parent = nullptr;
    QStringList buttons;
    QString defaultButton;
};

// When the box is up: what it shows, then the key pressed on it.
void AnswerBox(SeenBox& seen, Qt::Key key) {
    WhenModal([&seen, key](QWidget* modal) {
        auto* box = qobject_cast<QMessageBox*>(modal);
        if (!box) {
            return;
        }
        seen.title = box->windowTitle();
        seen.text = box->text();
        seen.icon = box->icon();
        seen.parent = box->parentWidget();
        for (QAbstractButton* button : box->buttons()) {
            // Removing the mnemonic mark lets "&Yes" and "Yes" compare equal, whichever the
            // platform's texts use.
            seen.buttons << button->text().remove(u'&');
        }
        // The order of buttons in a box varies by platform, so they are compared alphabetically:
        // Cancel, No, Yes.
        seen.buttons.sort();
        if (box->defaultButton()) {
            seen.defaultButton = box->defaultButton()->text().remove(u'&');
        }
        // The key goes to the box itself, so Return reaches the default button and Escape the
        // escape button. It comes last because it closes the box.
        QTest::keyClick(box, key);
    });
}

}  // namespace

// The message boxes on Qt: title, icon, buttons, default and Escape, parent.
class QtPrompterTest : public QObject {
    Q_OBJECT

private Q_SLOTS:
    // Qt Test runs the function of the same name without _data once for each row here, and QFETCH
    // reads the columns by name. The key travels as an int and is cast back to Qt::Key.
    void questionDefaultsToYesAndEscapeAnswersNo_data() {
        QTest::addColumn<int>("key");
        QTest::addColumn<bool>("answer");
        QTest::newRow("Enter") << int(Qt::Key_Return) << true;
        QTest::newRow("Escape") << int(Qt::Key_Escape) << false;
    }
    void questionDefaultsToYesAndEscapeAnswersNo() {
        QFETCH(int, key);
        QFETCH(bool, answer);
        QWidget window;
        window.show();
        QtPrompter prompter;
        prompter.SetMainWindow(&window);
        SeenBox seen;
        // Must be set up before Ask, which does not return until the box has been answered.
        AnswerBox(seen, static_cast<Qt::Key>(key));
        QCOMPARE(prompter.Ask("Save <b>now</b>?", MessageIcon::Information), answer);
        QCOMPARE(seen.title, QStringLiteral("TWGen"));
        // text() gives back the string the box was given, so the tags have to arrive unchanged. A
        // prompter that escaped or stripped them would fail here.
        QCOMPARE(seen.text, QStringLiteral("Save <b>now</b>?"));
        QCOMPARE(seen.icon, QMessageBox::Information);
        QCOMPARE(seen.buttons, (QStringList{"No", "Yes"}));
        QCOMPARE(seen.defaultButton, QStringLiteral("Yes"));
        QCOMPARE(seen.parent, &window);
    }

    // A question over a list shows each row beside its stored form, in a
    // second column and on hover; Enter answers Yes, Escape No.
    void listQuestionShowsTheStoredFormBesideEachRow_data() {
        QTest::addColumn<int>("key");
        QTest::addColumn<bool>("answer");
        QTest::newRow("Enter") << int(Qt::Key_Return) << true;
        QTest::newRow("Escape") << int(Qt::Key_Escape) << false;
    }
    void listQuestionShowsTheStoredFormBesideEachRow() {
        QFETCH(int, key);
        QFETCH(bool, answer);
        QWidget window;
        window.show();
        QtPrompter prompter;
        prompter.SetMainWindow(&window);
        // A lead text, rows that pair the readable form with the stored one, and a closing text.
        // The second row's numbers agree if port n counts as 2^(n-1): ports 2 and 3 make 2 + 4 =
        // 6, and port 6 adds 32, giving 38.
        const ListQuestion list{"Import these settings from a.json?",
                                {{"Features / Watchdog Timer: off → on", "Features / WDT: 0 → 1"},
                                 {"Main Relay / Lights On ports: 2, 3 → 2, 3, 6",
                                  "Main Relay / LightsOnPorts: 6 → 38"}},
                                "The features header will be rewritten."};
        // Everything the dialog shows goes into one flat list, so a single comparison covers both
        // content and order: title, lead, closing, the two column headings, then three entries for
        // each row.
        QStringList seen;
        QWidget* parent = nullptr;
        WhenModal([&](QWidget* modal) {
            auto* dialog = qobject_cast<ListQuestionDlg*>(modal);
            if (!dialog) {
                // Closing an unexpected dialog lets the blocked call return. The test then fails
                // on the empty list instead of waiting forever.
                modal->close();
                return;
            }
            parent = dialog->parentWidget();
            // The labels and the list are found by object name, so "lead", "closing" and "rows"
            // must stay in step with the dialog. A renamed one gives a null pointer here.
            seen << dialog->windowTitle()
                 << dialog->findChild<QLabel*>(QStringLiteral("lead"))->text()
                 << dialog->findChild<QLabel*>(QStringLiteral("closing"))->text();
            auto* rows = dialog->findChild<QTreeWidget*>(QStringLiteral("rows"));
            seen << rows->headerItem()->text(0) << rows->headerItem()->text(1);
            for (int i = 0; i < rows->topLevelItemCount(); ++i) {
                QTreeWidgetItem* row = rows->topLevelItem(i);
                // The stored form is noted twice, from the second column and from the tooltip,
                // which is why it appears twice in a row in the expected list.
                seen << row->text(0) << row->text(1) << row->toolTip(0);
            }
            QWidget* focus = dialog->focusWidget();
            // Inside the handler a failed QVERIFY leaves only the handler, not the test function.
            QVERIFY(focus);
            // Sent to the focused child, where a real key press would start. Enter and Escape
            // therefore have to work from the widget that has the focus when the dialog opens, not
            // just on the dialog itself.
            QTest::keyClick(focus, static_cast<Qt::Key>(key));
        });
        // The first argument is a plain text for the same question. It is absent from the expected
        // list below, where the lead, rows and closing of the list stand instead.
        QCOMPARE(prompter.AskOverList("the same as one text", list, MessageIcon::Question), answer);
        QCOMPARE(seen,
                 (QStringList{
                     "TWGen", "Import these settings from a.json?",
                     "The features header will be rewritten.", "Setting", "In the file",
                     "Features / Watchdog Timer: off → on", "Features / WDT: 0 → 1",
                     "Features / WDT: 0 → 1", "Main Relay / Lights On ports: 2, 3 → 2, 3, 6",
                     "Main Relay / LightsOnPorts: 6 → 38", "Main Relay / LightsOnPorts: 6 → 38"}));
        QCOMPARE(parent, &window);
    }

    // Yes/No/Cancel: Yes is the default, Escape cancels, No answers No.
    void cancellableQuestionDefaultsToYesAndEscapeCancels_data() {
        QTest::addColumn<int>("key");
        QTest::addColumn<int>("answer");
        QTest::newRow("Enter") << int(Qt::Key_Return) << int(Answer::Yes);
        QTest::newRow("Escape") << int(Qt::Key_Escape) << int(Answer::Cancel);
        // Key 0 is no key to press: it tells the test to click the No button, which neither Enter
        // nor Escape reaches.
        QTest::newRow("No") << 0 << int(Answer::No);
    }
    void cancellableQuestionDefaultsToYesAndEscapeCancels() {
        QFETCH(int, key);
        QFETCH(int, answer);
        QWidget window;
        window.show();
        QtPrompter prompter;
        prompter.SetMainWindow(&window);
        SeenBox seen;
        if (key == 0) {
            WhenModal([&seen](QWidget* modal) {
                auto* box = qobject_cast<QMessageBox*>(modal);
                QVERIFY(box);
                seen.text = box->text();
                box->button(QMessageBox::No)->click();
            });
        } else {
            AnswerBox(seen, static_cast<Qt::Key>(key));
        }
        QCOMPARE(int(prompter.AskYesNoCancel("Upload them first?", MessageIcon::Question)), answer);
        QCOMPARE(seen.text, QStringLiteral("Upload them first?"));
        // The No row notes just the text of the box, so the other fields still hold their defaults
        // and are compared for the key rows alone.
        if (key != 0) {
            QCOMPARE(seen.buttons, (QStringList{"Cancel", "No", "Yes"}));
            QCOMPARE(seen.defaultButton, QStringLiteral("Yes"));
            QCOMPARE(seen.icon, QMessageBox::Question);
        }
    }

    void boxBelongsToTheModalDialogOnDisplay() {
        QWidget window;
        window.show();
        QtPrompter prompter;
        prompter.SetMainWindow(&window);
        // A visible modal child of the main window. The box must take this dialog as its parent,
        // although the prompter was given the main window.
        QDialog dialog(&window);
        dialog.setModal(true);
        dialog.show();
        SeenBox seen;
        // OK is the box's one button, so Qt lets Escape press it and the box closes.
        AnswerBox(seen, Qt::Key_Escape);
        prompter.Show("Something went wrong", MessageIcon::None);
        QCOMPARE(seen.parent, &dialog);
        QCOMPARE(seen.icon, QMessageBox::NoIcon);
        QCOMPARE(seen.buttons, QStringList{"OK"});
    }

    // The save choice asks before replacing a file and adds the suffix to a
    // name typed without one; Cancel chooses nothing.
    void saveChoiceAddsTheSuffixAndConfirmsReplacing() {
        QWidget window;
        window.show();
        QtPrompter prompter;
        prompter.SetMainWindow(&window);
        TempDir folder;
        const FileSaveRequest request{"Export Settings",     "TWGen Settings", "*.json", "json",
                                      "TWGen-settings.json", folder.path()};
        QString title;
        QStringList filters;
        // mode and confirms start as the opposite of what is expected, so the checks below can
        // pass only if the handler read the dialog.
        QFileDialog::AcceptMode mode = QFileDialog::AcceptOpen;
        bool confirms = false;
        QWidget* parent = nullptr;
        WhenModal([&](QWidget* modal) {
            auto* dialog = qobject_cast<QFileDialog*>(modal);
            if (!dialog) {
                modal->close();
                return;
            }
            parent = dialog->parentWidget();
            title = dialog->windowTitle();
            filters = dialog->nameFilters();
            mode = dialog->acceptMode();
            // The option is phrased as a negative, so confirmation is on when the option is off.
            confirms = !dialog->testOption(QFileDialog::DontConfirmOverwrite);
            // The user types a name without its suffix over the proposed one.
            for (QLineEdit* edit : dialog->findChildren<QLineEdit*>()) {
                // The name field is recognised by the proposed name in it, which also proves that
                // the name was filled in. If no field matched, nothing would be typed and the
                // result could not be mine.json.
                if (edit->text() == QStringLiteral("TWGen-settings.json")) {
                    edit->selectAll();
                    // The typed text replaces the selection. "mine" has no suffix, and the
                    // request's "json" turns it into mine.json.
                    QTest::keyClicks(edit, QStringLiteral("mine"));
                }
            }
            // QFileDialog declares accept as protected, so it is called by name through the
            // meta-object.
            QMetaObject::invokeMethod(dialog, "accept");
        });
        // value_or turns an empty result into "(none)", so a failure prints a readable name.
        QCOMPARE(QString::fromStdString(prompter.ChooseFileToSave(request).value_or("(none)")),
                 QString::fromStdString(folder / "mine.json"));
        QCOMPARE(title, QStringLiteral("Export Settings"));
        QCOMPARE(filters, QStringList{"TWGen Settings (*.json)"});
        QCOMPARE(mode, QFileDialog::AcceptSave);
        QVERIFY(confirms);
        QCOMPARE(parent, &window);

        WhenModal([](QWidget* modal) { modal->close(); });
        QCOMPARE(prompter.ChooseFileToSave(request), std::nullopt);

        // A second export proposes the name of the first.
        WriteFile(folder / "TWGen-settings.json", "{}");
        bool askedToReplace = false;
        WhenModal([&askedToReplace](QWidget* modal) {
            // Set up before accept is invoked, because accept opens the replace question and does
            // not return until that is answered. This handler therefore runs while the outer one
            // is still inside accept.
            WhenModal([&askedToReplace](QWidget* box) {
                auto* question = qobject_cast<QMessageBox*>(box);
                // Stays false if no message box comes up, so a file replaced without a question
                // fails the last check even when the returned path is right.
                askedToReplace = question != nullptr;
                if (question) {
                    question->button(QMessageBox::Yes)->click();
                }
            });
            QMetaObject::invokeMethod(modal, "accept");
        });
        QCOMPARE(QString::fromStdString(prompter.ChooseFileToSave(request).value_or("(none)")),
                 QString::fromStdString(folder / "TWGen-settings.json"));
        QVERIFY(askedToReplace);
    }
};

TWGEN_UI_TEST_MAIN(QtPrompterTest)
#include "QtPrompterTest.moc"
