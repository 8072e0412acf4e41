#include <QLabel>
#include <QPlainTextEdit>
#include <QPushButton>
#include <QTabWidget>
#include <QTextBlock>
#include <memory>

#include "UiActions.h"
#include "UiTestMain.h"
#include "resources/PreviewDlgIds.h"
#include "shell/GenerationPreview.h"
#include "widgets/PreviewDlg.h"

using namespace PreviewDlgIds;

namespace {

// Twenty numbered lines with LF ends.
std::string Numbered(int first, int last) {
    std::string text;
    for (int i = first; i <= last; ++i) {
        text += "line " + std::to_string(i) + "\n";
    }
    return text;
}

PreviewedFile File(std::string name, std::string text, std::string comparedText,
                   std::string comparedPath) {
    PreviewedFile file;
    file.name = name;
    file.path = "/home/reef/" + name;
    file.lines = SplitLines(text);
    file.comparedPath = std::move(comparedPath);
    file.comparedLines = SplitLines(comparedText);
    return file;
}

}  // namespace

// The Preview dialog through its widgets: a tab per file, what each is
// compared with, the marked, coloured and folded rows, and its buttons.
class PreviewDlgTest : public QObject {
    Q_OBJECT

    std::unique_ptr<PreviewDlg> dialog;

    void Open(const GenerationPreview& preview) {
        dialog = std::make_unique<PreviewDlg>(preview);
        dialog->show();
        QVERIFY(QTest::qWaitForWindowExposed(dialog.get()));
    }

    // A header with one line changed in CR LF against LF on disk, and a new sketch.
    static GenerationPreview TwoFiles() {
        GenerationPreview preview;
        preview.built = true;
        std::string header = Numbered(1, 20);
        header.replace(header.find("line 10\n"), 8, "line ten\n");
        std::string crlf;
        for (const char c : header) {
            crlf += c == '\n' ? std::string("\r\n") : std::string(1, c);
        }
        preview.files.push_back(File("Tidewarden_Features.h", crlf, Numbered(1, 20),
                                     "/home/reef/Tidewarden_Features.h"));
        preview.files.push_back(File("TW_032912_0134.ino", "void setup()\n{\n}\n", "", ""));
        return preview;
    }

    QWidget* Tab(int index) const {
        return dialog->findChild<QTabWidget*>(QString::number(kFileTabs))->widget(index);
    }
    static QString Compared(QWidget* tab) {
        return tab->findChild<QLabel*>(QString::number(kComparedLabel))->text();
    }
    static QPlainTextEdit* View(QWidget* tab) {
        return tab->findChild<QPlainTextEdit*>(QString::number(kDifferences));
    }
    static QStringList Rows(QWidget* tab) {
        QStringList rows;
        for (QTextBlock block = View(tab)->document()->begin(); block.isValid();
             block = block.next()) {
            rows << block.text();
        }
        return rows;
    }
    static QColor Background(QWidget* tab, int row) {
        return View(tab)->document()->findBlockByNumber(row).blockFormat().background().color();
    }
    QPushButton* Button(int id) const {
        return dialog->findChild<QPushButton*>(QString::number(id));
    }

private Q_SLOTS:
    void cleanup() { dialog.reset(); }

    void aTabPerFileSaysWhatItIsComparedWith() {
        Open(TwoFiles());
        auto* tabs = dialog->findChild<QTabWidget*>(QString::number(kFileTabs));
        QCOMPARE(tabs->count(), 2);
        QCOMPARE(tabs->tabText(0), QStringLiteral("Tidewarden_Features.h"));
        QCOMPARE(tabs->tabText(1), QStringLiteral("TW_032912_0134.ino"));
        QCOMPARE(Compared(Tab(0)),
                 QStringLiteral("Compared with /home/reef/Tidewarden_Features.h"));
        QCOMPARE(Compared(Tab(1)), QStringLiteral("New file: /home/reef/TW_032912_0134.ino"));
        QVERIFY(!dialog->findChild<QLabel*>(QString::number(kNote)));
        QCOMPARE(dialog->windowTitle(), QStringLiteral("Preview"));
    }

    void changedLinesAreMarkedColouredAndTheRestFolded() {
        Open(TwoFiles());
        // Line ends differ on every line; only the changed text shows.
        QCOMPARE(Rows(Tab(0)), (QStringList{
                                   QStringLiteral("          ⋯ 6 unchanged lines"),
                                   QStringLiteral("   7    7   line 7"),
                                   QStringLiteral("   8    8   line 8"),
                                   QStringLiteral("   9    9   line 9"),
                                   QStringLiteral("  10      - line 10"),
                                   QStringLiteral("       10 + line ten"),
                                   QStringLiteral("  11   11   line 11"),
                                   QStringLiteral("  12   12   line 12"),
                                   QStringLiteral("  13   13   line 13"),
                                   QStringLiteral("          ⋯ 7 unchanged lines"),
                               }));
        const QColor unchanged = Background(Tab(0), 1);
        const QColor removed = Background(Tab(0), 4);
        const QColor added = Background(Tab(0), 5);
        const QColor folded = Background(Tab(0), 0);
        QVERIFY(removed != unchanged && added != unchanged && added != removed);
        QVERIFY(folded != unchanged && folded != added && folded != removed);
        QVERIFY(added.green() > added.red());
        QVERIFY(removed.red() > removed.green());
        QCOMPARE(Rows(Tab(1)),
                 (QStringList{QStringLiteral("        1 + void setup()"),
                              QStringLiteral("        2 + {"), QStringLiteral("        3 + }")}));
        QVERIFY(View(Tab(0))->isReadOnly());
        QCOMPARE(View(Tab(0))->accessibleName(), QStringLiteral("Tidewarden_Features.h"));
    }

    void anUnchangedFileAnUnreadableOneAndTheNote() {
        GenerationPreview preview;
        preview.built = true;
        preview.note = "The unrecognized features are kept.";
        preview.files.push_back(File("same.h", "a\nb\n", "a\r\nb\r\n", "/home/reef/same.h"));
        PreviewedFile unreadable = File("TW_1.ino", "x\n", "", "/home/reef/TW_0.ino");
        unreadable.problem =
            "Unable to read file:\n\nCannot read /home/reef/TW_0.ino: it is not a file.";
        preview.files.push_back(unreadable);
        Open(preview);
        QCOMPARE(dialog->findChild<QLabel*>(QString::number(kNote))->text(),
                 QStringLiteral("The unrecognized features are kept."));
        QCOMPARE(Rows(Tab(0)), QStringList{QString::fromUtf8(kNoDifferences.data())});
        QCOMPARE(Compared(Tab(1)), QString::fromStdString(unreadable.problem));
        QVERIFY(!View(Tab(1)));
    }

    void generateAcceptsAndCloseOrEscapeOnlyClose() {
        Open(TwoFiles());
        for (QPushButton* button : dialog->findChildren<QPushButton*>()) {
            QVERIFY(!button->autoDefault());
            QVERIFY(!button->isDefault());
        }
        ClickButton(Button(kGenerateButton));
        QCOMPARE(dialog->result(), int(QDialog::Accepted));

        Open(TwoFiles());
        QApplication::setActiveWindow(dialog.get());
        QVERIFY(QTest::qWaitForWindowActive(dialog.get()));
        QTest::keyClick(dialog.get(), Qt::Key_G, Qt::AltModifier);
        QTRY_COMPARE(dialog->result(), int(QDialog::Accepted));

        Open(TwoFiles());
        ClickButton(Button(kCloseButton));
        QCOMPARE(dialog->result(), int(QDialog::Rejected));

        Open(TwoFiles());
        QApplication::setActiveWindow(dialog.get());
        QVERIFY(QTest::qWaitForWindowActive(dialog.get()));
        QTest::keyClick(View(Tab(0)), Qt::Key_Return);
        QVERIFY(dialog->isVisible());
        QTest::keyClick(dialog.get(), Qt::Key_Escape);
        QVERIFY(!dialog->isVisible());
        QCOMPARE(dialog->result(), int(QDialog::Rejected));
    }
};

TWGEN_UI_TEST_MAIN(PreviewDlgTest)
#include "PreviewDlgTest.moc"
