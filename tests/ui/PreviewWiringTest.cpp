// SPDX-License-Identifier: GPL-3.0-or-later
#include <QPlainTextEdit>
#include <QPushButton>
#include <QTabWidget>
#include <QTextBlock>
#include <filesystem>

#include "FeatureTicks.h"
#include "MainWindowControls.h"
#include "UiTestMain.h"
#include "WindowServices.h"
#include "resources/CommandIds.h"
#include "resources/ControlIds.h"
#include "resources/PreviewDlgIds.h"
#include "widgets/PreviewDlg.h"

namespace fs = std::filesystem;

namespace {

// What the modal Preview dialog showed: each tab's title and its marked rows.
struct Shown {
    QStringList tabs;
    // Each entry starts at the mark itself, so an added line is kept as "+ #define WDT".
    QStringList changedRows;  // rows of the first tab marked + or -
};

// When the Preview dialog is up, notes what it shows and presses the button.
void AnswerPreview(Shown& shown, int button) {
    // Registered before the dialog opens, since the click or menu command that opens it returns
    // only once the dialog is answered. shown is captured by reference and must outlive that call;
    // button is copied.
    WhenModal([&shown, button](QWidget* dialog) {
        QVERIFY(qobject_cast<PreviewDlg*>(dialog));
        auto* tabs = Control<QTabWidget>(dialog, PreviewDlgIds::kFileTabs);
        for (int i = 0; i < tabs->count(); ++i) {
            shown.tabs << tabs->tabText(i);
        }
        auto* view = Control<QPlainTextEdit>(tabs->widget(0), PreviewDlgIds::kDifferences);
        for (QTextBlock block = view->document()->begin(); block.isValid(); block = block.next()) {
            // Ten characters stand before the mark, so it is the eleventh. mid gives an empty
            // string for a shorter row, which matches neither mark, and the row is left out.
            const QString mark = block.text().mid(10, 1);
            if (mark == QLatin1String("+") || mark == QLatin1String("-")) {
                shown.changedRows << block.text().mid(10);
            }
        }
        // Pressed last, because the tabs and rows have to be read while the dialog is still up.
        Control<QPushButton>(dialog, button)->click();
    });
}

}  // namespace

// Pre&view... beside Generate and in the File menu: the Preview dialog of the
// tab's Generate, which writes nothing unless its Generate is pressed.
class PreviewWiringTest : public QObject {
    Q_OBJECT

private Q_SLOTS:
    void shownWhereverGenerateIs() {
        WindowServices s;
        ProgramState program = s.Start(Quiet());
        TWGenDlg window(s.services, program);
        QPushButton* preview = Button(window, ControlId::kPreview);
        QCOMPARE(preview->text(), QStringLiteral("Pre&view..."));
        QVERIFY(!preview->autoDefault());
        for (int tab = 0; tab < Tabs(window)->count(); ++tab) {
            ShowTab(window, tab);
            // isHidden tells whether the button itself was hidden. isVisible would be false on
            // every tab here, because the window is never shown.
            const bool generate = !Button(window, ControlId::kGenerate)->isHidden();
            QCOMPARE(!preview->isHidden(), generate);
            // The menu command follows the same condition as the button, but is disabled where the
            // button is hidden.
            QCOMPARE(Command(window, CommandId::kPreview)->isEnabled(), generate);
        }
    }

    void closingWritesNothingAndGenerateRunsTheNormalGenerate() {
        WindowServices s;
        ProgramState program = s.Start(Quiet());
        TWGenDlg window(s.services, program);
        ShowTab(window, 1);
        // Taken before the first Preview, so any file written by opening or closing the dialog
        // shows up as a difference.
        const auto before = FolderTree(s.root.path());

        Shown closed;
        AnswerPreview(closed, PreviewDlgIds::kCloseButton);
        Button(window, ControlId::kPreview)->click();
        QCOMPARE(closed.tabs, (QStringList{"Tidewarden_Features.h", "TW_032912_0134.pde"}));
        QCOMPARE(FolderTree(s.root.path()), before);
        QCOMPARE(Status(window), QString());
        QVERIFY(s.prompter.shown().empty());

        Shown generated;
        AnswerPreview(generated, PreviewDlgIds::kGenerateButton);
        // The second round opens the dialog through the menu command, so both ways in are covered.
        // The tabs must equal the first round's, as closing changed nothing.
        Command(window, CommandId::kPreview)->trigger();
        QCOMPARE(generated.tabs, closed.tabs);
        QCOMPARE(Status(window), QStringLiteral("Success, Generated TW_032912_0134.pde"));
        QVERIFY(fs::exists(s.headerPath()));
        QVERIFY(fs::exists(s.sketchPath(".pde")));
    }

    void aTickedFeatureIsTheOneLineAndStaysOnlyOnThePage() {
        WindowServices s;
        ProgramState program = s.Start(Quiet());
        TWGenDlg window(s.services, program);
        ShowTab(window, 2);
        Button(window, ControlId::kGenerate)->click();  // Save installs the header
        // Read after the install and before the tick, so the later comparison shows whether
        // Preview touched the file.
        const std::string installed = ReadFile(s.headerPath());
        QVERIFY(TickFeature(&window, Feature::WDT, true));

        Shown shown;
        AnswerPreview(shown, PreviewDlgIds::kCloseButton);
        Button(window, ControlId::kPreview)->click();
        QCOMPARE(shown.tabs, QStringList{"Tidewarden_Features.h"});
        QCOMPARE(shown.changedRows, QStringList{"+ #define WDT"});
        QCOMPARE(ReadFile(s.headerPath()), installed);
        // The tick is held in two places: the page's item, which Preview has to take into account,
        // and the program's features, which must stay as they were. Storing the tick in order to
        // preview it would fail here.
        QVERIFY(!window.program().features.IsOn(Feature::WDT));
        QCOMPARE(FeatureItem(&window, Feature::WDT)->checkState(0), Qt::Checked);
    }
};

// The .moc include has to follow because the Q_OBJECT class is defined in this .cpp file, so its
// generated code must be compiled here, after the class.
TWGEN_UI_TEST_MAIN(PreviewWiringTest)
#include "PreviewWiringTest.moc"
