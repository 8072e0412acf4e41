// SPDX-License-Identifier: GPL-3.0-or-later
#include <QLabel>
#include <QPlainTextEdit>
#include <QPushButton>
#include <QTabWidget>
#include <QTextBlock>
#include <algorithm>
#include <cmath>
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
    // Both ends are included, so Numbered(1, 20) gives twenty lines, each with its own line end. A
    // first number above the last gives an empty text.
    for (int i = first; i <= last; ++i) {
        text += "line " + std::to_string(i) + "\n";
    }
    return text;
}

PreviewedFile File(std::string name, std::string text, std::string comparedText,
                   std::string comparedPath) {
    PreviewedFile file;
    // Copied, not moved, because the next line still needs the name to build the path.
    file.name = name;
    file.path = "/home/reef/" + name;
    file.lines = SplitLines(text);
    file.comparedPath = std::move(comparedPath);
    file.comparedLines = SplitLines(comparedText);
    return file;
}

// The relative luminance of a colour, as contrast ratios are figured.
double Luminance(const QColor& colour) {
    // Turns a channel from 0 to 1 into linear light: small values are divided, larger ones go
    // through the power curve. 0 stays 0 and 1 stays 1.
    const auto channel = [](double value) {
        return value <= 0.03928 ? value / 12.92 : std::pow((value + 0.055) / 1.055, 2.4);
    };
    // The three weights add up to 1, so white has luminance 1 and black 0.
    return 0.2126 * channel(colour.redF()) + 0.7152 * channel(colour.greenF()) +
           0.0722 * channel(colour.blueF());
}

double Contrast(const QColor& a, const QColor& b) {
    const double high = std::max(Luminance(a), Luminance(b));
    const double low = std::min(Luminance(a), Luminance(b));
    // The lighter colour goes on top, so the order of the arguments does not matter. Black on
    // white gives 1.05 / 0.05 = 21, and two equal colours give 1.
    return (high + 0.05) / (low + 0.05);
}

QPalette DarkPalette() {
    QPalette dark;
    dark.setColor(QPalette::Window, QColor(0x2A, 0x2A, 0x2A));
    dark.setColor(QPalette::WindowText, QColor(0xE6, 0xE6, 0xE6));
    dark.setColor(QPalette::Base, QColor(0x1E, 0x1E, 0x1E));
    dark.setColor(QPalette::AlternateBase, QColor(0x26, 0x26, 0x26));
    dark.setColor(QPalette::Text, QColor(0xE6, 0xE6, 0xE6));
    dark.setColor(QPalette::Button, QColor(0x35, 0x35, 0x35));
    dark.setColor(QPalette::ButtonText, QColor(0xE6, 0xE6, 0xE6));
    return dark;
}

QPalette LightPalette() {
    QPalette light(QColor(0xEF, 0xEF, 0xEF));
    // Base and Text are set outright, because the contrast checks depend on them and should not
    // rest on what Qt derives from the one button colour.
    light.setColor(QPalette::Base, Qt::white);
    light.setColor(QPalette::Text, Qt::black);
    return light;
}

}  // namespace

// The Preview dialog through its widgets: a tab per file, what each is
// compared with, the marked, coloured and folded rows, and its buttons.
class PreviewDlgTest : public QObject {
    Q_OBJECT

    std::unique_ptr<PreviewDlg> dialog;

    // Replaces the dialog of an earlier call, so a test can open several in turn. It uses show()
    // instead of exec(), which would block the test. A failed wait returns only from this helper,
    // not from the test that called it.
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
        // The line end is part of the search text, which makes it the 8 characters replaced. Only
        // the tenth line changes, and the file still has twenty.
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
        // Null when the tab has no differences view, as for a file that could not be read. Rows()
        // and Background() use the result unchecked, so they are only for tabs that have one.
        return tab->findChild<QPlainTextEdit*>(QString::number(kDifferences));
    }
    static QStringList Rows(QWidget* tab) {
        QStringList rows;
        // Each text block of the view is one row, folded rows included.
        for (QTextBlock block = View(tab)->document()->begin(); block.isValid();
             block = block.next()) {
            rows << block.text();
        }
        return rows;
    }
    static QColor Background(QWidget* tab, int row) {
        // Rows count from 0. A row without a tint still yields a colour here, so the brush's style
        // has to be asked to tell whether there is one.
        return View(tab)->document()->findBlockByNumber(row).blockFormat().background().color();
    }
    QPushButton* Button(int id) const {
        return dialog->findChild<QPushButton*>(QString::number(id));
    }

private Q_SLOTS:
    // QTest runs this after each test and each data row, even a failed one. The dialog goes first,
    // then the application palette is put back, so a dark row cannot colour the tests after it.
    void cleanup() {
        dialog.reset();
        QApplication::setPalette(QPalette());
    }

    void aTabPerFileSaysWhatItIsComparedWith() {
        Open(TwoFiles());
        auto* tabs = dialog->findChild<QTabWidget*>(QString::number(kFileTabs));
        QCOMPARE(tabs->count(), 2);
        QCOMPARE(tabs->tabText(0), QStringLiteral("Tidewarden_Features.h"));
        QCOMPARE(tabs->tabText(1), QStringLiteral("TW_032912_0134.ino"));
        QCOMPARE(Compared(Tab(0)),
                 QStringLiteral("Compared with /home/reef/Tidewarden_Features.h"));
        QCOMPARE(Compared(Tab(1)), QStringLiteral("New file: /home/reef/TW_032912_0134.ino"));
        // Without a note in the preview, the label is not made at all.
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
        // With nothing to compare, every line is an added one. The line end after the closing
        // brace does not make a fourth row.
        QCOMPARE(Rows(Tab(1)),
                 (QStringList{QStringLiteral("        1 + void setup()"),
                              QStringLiteral("        2 + {"), QStringLiteral("        3 + }")}));
        QVERIFY(View(Tab(0))->isReadOnly());
        QCOMPARE(View(Tab(0))->accessibleName(), QStringLiteral("Tidewarden_Features.h"));
    }

    // On a light and on a dark palette, each marked row's text stands out from
    // its tint and from the view's base (WCAG AA, 4.5:1), and the tints
    // keep green for added and red for removed lines.
    void rowColoursReadOnLightAndDarkPalettes_data() {
        QTest::addColumn<QPalette>("palette");
        QTest::newRow("light") << LightPalette();
        QTest::newRow("dark") << DarkPalette();
    }
    void rowColoursReadOnLightAndDarkPalettes() {
        QFETCH(QPalette, palette);
        // Set before the dialog is opened, so that its row colours are chosen with this palette in
        // force.
        QApplication::setPalette(palette);
        Open(TwoFiles());
        QPlainTextEdit* view = View(Tab(0));
        const QColor base = view->palette().color(QPalette::Base);
        // Makes sure the view really took the palette; otherwise both data rows might measure the
        // same colours.
        QCOMPARE(base, palette.color(QPalette::Base));
        // The fold, the removed and the added row, which are the rows that carry a tint.
        for (const int row : {0, 4, 5}) {
            const QTextBlock block = view->document()->findBlockByNumber(row);
            const QColor tint = block.blockFormat().background().color();
            // The text colour is read from the first run of characters in the row.
            const QColor text = block.begin().fragment().charFormat().foreground().color();
            QVERIFY2(Contrast(text, tint) >= 4.5, qPrintable(block.text()));
            QVERIFY2(Contrast(text, base) >= 4.5, qPrintable(block.text()));
            QVERIFY2(tint != base, qPrintable(block.text()));
        }
        const QColor removed = Background(Tab(0), 4);
        const QColor added = Background(Tab(0), 5);
        QVERIFY(added.green() > added.red());
        QVERIFY(removed.red() > removed.green());
        // An unchanged row must have no brush at all, so the view's own base shows through on
        // either palette.
        QCOMPARE(view->document()->findBlockByNumber(1).blockFormat().background().style(),
                 Qt::NoBrush);
    }

    void anUnchangedFileAnUnreadableOneAndTheNote() {
        GenerationPreview preview;
        preview.built = true;
        preview.note = "The unrecognized features are kept.";
        // The same two lines with different line ends: the only row is then the text that says
        // there are no differences.
        preview.files.push_back(File("same.h", "a\nb\n", "a\r\nb\r\n", "/home/reef/same.h"));
        PreviewedFile unreadable = File("TW_1.ino", "x\n", "", "/home/reef/TW_0.ino");
        // With a problem set, the tab's label shows it in place of the compared path, and no view
        // is made.
        unreadable.problem =
            "Unable to read file:\n\nCannot read /home/reef/TW_0.ino: it is not a file.";
        preview.files.push_back(unreadable);
        Open(preview);
        QCOMPARE(dialog->findChild<QLabel*>(QString::number(kNote))->text(),
                 QStringLiteral("The unrecognized features are kept."));
        // data() passes no length, so kNoDifferences has to end in a null character.
        QCOMPARE(Rows(Tab(0)), QStringList{QString::fromUtf8(kNoDifferences.data())});
        QCOMPARE(Compared(Tab(1)), QString::fromStdString(unreadable.problem));
        QVERIFY(!View(Tab(1)));
    }

    void generateAcceptsAndCloseOrEscapeOnlyClose() {
        Open(TwoFiles());
        for (QPushButton* button : dialog->findChildren<QPushButton*>()) {
            // A default button would be pressed by Enter anywhere in the dialog, so a stray Return
            // could start the generation.
            QVERIFY(!button->autoDefault());
            QVERIFY(!button->isDefault());
        }
        ClickButton(Button(kGenerateButton));
        QCOMPARE(dialog->result(), int(QDialog::Accepted));

        // Opened anew for each way out, since a new dialog's result starts as Rejected; Accepted
        // can then only come from the key press below.
        Open(TwoFiles());
        QApplication::setActiveWindow(dialog.get());
        // Shortcuts reach a button only in the active window, so the test waits for that before
        // pressing Alt+G.
        QVERIFY(QTest::qWaitForWindowActive(dialog.get()));
        QTest::keyClick(dialog.get(), Qt::Key_G, Qt::AltModifier);
        // Polled, because a button pressed through its shortcut is shown as held down for a moment
        // before it clicks.
        QTRY_COMPARE(dialog->result(), int(QDialog::Accepted));

        Open(TwoFiles());
        ClickButton(Button(kCloseButton));
        QCOMPARE(dialog->result(), int(QDialog::Rejected));

        Open(TwoFiles());
        QApplication::setActiveWindow(dialog.get());
        QVERIFY(QTest::qWaitForWindowActive(dialog.get()));
        // Return inside the differences must do nothing; the dialog stays open until Escape closes
        // it as rejected.
        QTest::keyClick(View(Tab(0)), Qt::Key_Return);
        QVERIFY(dialog->isVisible());
        QTest::keyClick(dialog.get(), Qt::Key_Escape);
        QVERIFY(!dialog->isVisible());
        QCOMPARE(dialog->result(), int(QDialog::Rejected));
    }
};

TWGEN_UI_TEST_MAIN(PreviewDlgTest)
#include "PreviewDlgTest.moc"
