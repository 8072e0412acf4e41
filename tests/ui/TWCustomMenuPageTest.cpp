// SPDX-License-Identifier: GPL-3.0-or-later
#include "sketch/ui/TWCustomMenuPage.h"

#include <QAccessible>
#include <QApplication>
#include <QCheckBox>
#include <QClipboard>
#include <QComboBox>
#include <QFontDatabase>
#include <QLineEdit>
#include <QMenu>
#include <QPlainTextEdit>
#include <QPushButton>

#include "UiTestMain.h"
#include "features/FeatureSet.h"
#include "resources/CommandIds.h"
#include "sketch/CustomMenu.h"
#include "support/CrlfText.h"
#include "support/MemorySettingsStore.h"
#include "support/ScriptedPrompter.h"

namespace {

const char kResetQuestion[] = "This will reset your menu completely.\n\nAre you sure?";
const char kSimpleQuestion[] = "This will replace your menu with the simple menu.\n\nAre you sure?";

// The lights-on block as the code edit shows it.
const char kLightsOnBlock[] =
    "Tidewarden.Relay.RelayMaskOn = Tidewarden.LightsOnPorts;\n"
    "#ifdef RelayExp\n"
    "for ( byte i = 0; i < MAX_RELAY_EXPANSION_MODULES; i++ )\n"
    "{\n"
    "    Tidewarden.Relay.RelayMaskOnE[i] = Tidewarden.LightsOnPortsE[i];\n"
    "}\n"
    "#endif  // RelayExp\n"
    "Tidewarden.Relay.Write();\n";

// A Custom Menu page on a menu and feature set of its own.
struct MenuPageFixture {
    // The feature set is taken by value, so a test can prepare one, pass it in, and later see
    // changes only through f.features.
    explicit MenuPageFixture(FeatureSet start = {}) : features(std::move(start)) {}

    // The page is declared last because it is constructed on the four members above it. It is also
    // destroyed first, while they still exist.
    ScriptedPrompter prompter;
    MemorySettingsStore store;
    FeatureSet features;
    CustomMenu menu;
    TWCustomMenuPage page{menu, features, store, prompter};

    template <typename Widget>
    Widget* Control(int id) const {
        // The object name is the control's number in decimal. The type must fit as well, so asking
        // for QWidget finds any control, and a number with no match gives null.
        return page.findChild<Widget*>(QString::number(id));
    }
    QCheckBox* enable() const { return Control<QCheckBox>(800); }
    QPlainTextEdit* code() const { return Control<QPlainTextEdit>(801); }
    QComboBox* count() const { return Control<QComboBox>(802); }
    QComboBox* entries() const { return Control<QComboBox>(803); }
    QLineEdit* label() const { return Control<QLineEdit>(806); }
    QPushButton* button(int id) const { return Control<QPushButton>(id); }
    QMenu* snippets() const { return Control<QMenu>(808); }

    // The click goes 4 pixels from the left edge at half height, onto the box itself, because a
    // check box can be wider than its clickable part. The click toggles, so call this only while
    // the box is unchecked.
    void Enable() const {
        QTest::mouseClick(enable(), Qt::LeftButton, Qt::NoModifier,
                          QPoint(4, enable()->height() / 2));
        QVERIFY(enable()->isChecked());
    }

    // The label and code of every listed entry as the page shows them, by
    // picking each in the entry list.
    QStringList Shown() const {
        // Picking entries is a side effect that stays: afterwards the last entry is the one on
        // display. Each line reads like "Menu Entry 1: Item 1 | code".
        QStringList shown;
        for (int index = 0; index < entries()->count(); ++index) {
            entries()->setCurrentIndex(index);
            shown << entries()->currentText() + ": " + label()->text() + " | " +
                         code()->toPlainText();
        }
        return shown;
    }

    // Picks a predefined function from the pop-up the button opens.
    void Choose(const QString& snippetId) const {
        QTest::mouseClick(button(809), Qt::LeftButton);
        // The click has returned while the pop-up is still open, so the page must open it without
        // blocking. A pop-up that ran its own event loop would hold up the click until it closed.
        QVERIFY(snippets()->isVisible());
        QAction* action = snippets()->findChild<QAction*>(snippetId);
        // An action need not be a child of the menu that shows it, so the submenus are also
        // searched through their action lists, comparing object names.
        if (!action) {
            for (QMenu* submenu : snippets()->findChildren<QMenu*>()) {
                for (QAction* candidate : submenu->actions()) {
                    if (candidate->objectName() == snippetId) {
                        action = candidate;
                    }
                }
            }
        }
        QVERIFY(action);
        // Triggering an action from code does not close the pop-up, so it is closed by hand
        // afterwards.
        action->trigger();
        snippets()->close();
    }
};

// Gives the accessible name of the label tied to a widget, or an empty string if the widget has no
// accessible interface or not exactly one label. A comparison with the expected text then fails
// without a crash.
QString LabelName(QWidget* widget) {
    QAccessibleInterface* accessible = QAccessible::queryAccessibleInterface(widget);
    const auto labels = accessible ? accessible->relations(QAccessible::Label)
                                   : QList<QPair<QAccessibleInterface*, QAccessible::Relation>>();
    return labels.size() == 1 ? labels[0].first->text(QAccessible::Name) : QString();
}

}  // namespace

// Enable, the entry count and list, the label and code edits, the predefined
// functions and the two menu replacements, through the page's controls.
class TWCustomMenuPageTest : public QObject {
    Q_OBJECT

private Q_SLOTS:
    void startsDisabledWithSixDefaultEntries() {
        MenuPageFixture f;
        QVERIFY(!f.enable()->isChecked());
        QVERIFY(f.enable()->isEnabled());
        // The counts run from 1 to 9, so a count is its list index plus one: the 6 shown is index
        // 5.
        QCOMPARE(f.count()->count(), 9);
        QCOMPARE(f.count()->itemText(0), QString("1"));
        QCOMPARE(f.count()->currentText(), QString("6"));
        QCOMPARE(f.entries()->count(), 6);
        QCOMPARE(f.entries()->currentText(), QString("Menu Entry 1"));
        QCOMPARE(f.label()->text(), QString("Item 1"));
        QCOMPARE(f.code()->toPlainText(), QString("Tidewarden.DisplayMenuEntry(\"Item 1\");\n"));
        // The numbers are those of the controls that depend on Enable. The box itself, 800, stays
        // usable, and 808 is left out because it is the pop-up menu and not a control on the page.
        for (int id : {801, 802, 803, 804, 805, 806, 807, 809}) {
            QVERIFY2(!f.Control<QWidget>(id)->isEnabled(), qPrintable(QString::number(id)));
        }
    }

    // Enable swaps the custom and the simple menu and enables the controls.
    void enableSwapsTheMenus() {
        MenuPageFixture f;
        f.Enable();
        QVERIFY(f.features.IsOn(Feature::CUSTOM_MENU));
        QVERIFY(!f.features.IsOn(Feature::SIMPLE_MENU));
        for (int id : {801, 802, 803, 804, 805, 806, 807, 809}) {
            QVERIFY2(f.Control<QWidget>(id)->isEnabled(), qPrintable(QString::number(id)));
        }
        // Toggles back with the keyboard, which must swap the two features again and not just
        // change the box.
        QTest::keyClick(f.enable(), Qt::Key_Space);
        QVERIFY(!f.enable()->isChecked());
        QVERIFY(!f.features.IsOn(Feature::CUSTOM_MENU));
        QVERIFY(f.features.IsOn(Feature::SIMPLE_MENU));
        QVERIFY(!f.code()->isEnabled());
    }

    // Typed text is stored at once, with CR LF line ends, and shown again when
    // its entry is picked again.
    void typedTextReachesTheEntry() {
        MenuPageFixture f;
        f.Enable();
        // Index 2 is the third entry, so its default label is "Item 3" and its data is
        // menu.entry(2).
        f.entries()->setCurrentIndex(2);
        QCOMPARE(f.label()->text(), QString("Item 3"));
        f.label()->selectAll();
        QTest::keyClicks(f.label(), "Feed \"now\"");
        f.code()->selectAll();
        QTest::keyClicks(f.code(), "a();");
        QTest::keyClick(f.code(), Qt::Key_Return);
        QTest::keyClicks(f.code(), "b();");
        QCOMPARE(f.menu.entry(2).label, "Feed \"now\"");
        // The edit shows plain line feeds while the menu holds CR LF, so the typed text is
        // converted before it is compared.
        QCOMPARE(f.menu.entry(2).code, Crlf("a();\nb();"));

        f.entries()->setCurrentIndex(0);
        QCOMPARE(f.label()->text(), QString("Item 1"));
        // Going to another entry and back makes the page load the text from the menu, which shows
        // that the CR LF pairs turn into single line breaks again.
        f.entries()->setCurrentIndex(2);
        QCOMPARE(f.label()->text(), QString("Feed \"now\""));
        QCOMPARE(f.code()->toPlainText(), QString("a();\nb();"));
        QVERIFY(HoldsCrlf(f.menu.MenuBlock(3),
                          "prog_char menu2_label[] PROGMEM = \"Feed \"now\"\";\n"));
    }

    // Reset > "Saved Values" shows the entries last saved; the page starts
    // with the default ones.
    void savedValuesBringBackTheSavedEntries() {
        MenuPageFixture f;
        // The stored keys count from 1 and the entries from 0, so Label3 and Code3 belong to
        // entry(2).
        f.store.WriteString("Custom Menu", "Label3", "Feed");
        f.store.WriteString("Custom Menu", "Code3", "a();\r\nb();");
        f.Enable();
        f.entries()->setCurrentIndex(2);
        // The saved label is in the store already, yet the default is shown: nothing is loaded
        // until the reset asks for it.
        QCOMPARE(f.label()->text(), QString("Item 3"));
        f.page.Reset(CommandId::kResetSaved);
        QCOMPARE(f.label()->text(), QString("Feed"));
        QCOMPARE(f.code()->toPlainText(), QString("a();\nb();"));
        QCOMPARE(f.menu.entry(2).code, "a();\r\nb();");
        // Nothing was saved for the first entry, so it has its default label after the reset.
        QCOMPARE(f.menu.entry(0).label, "Item 1");
    }

    // Tab leaves the code edit instead of entering a tab character.
    void tabMovesFocusOutOfTheCode() {
        MenuPageFixture f;
        // The page is shown because keyboard focus, which this test follows, needs a visible
        // window.
        f.page.show();
        QVERIFY(QTest::qWaitForWindowExposed(&f.page));
        f.Enable();
        f.code()->setFocus();
        QTest::keyClick(f.code(), Qt::Key_Tab);
        QCOMPARE(QApplication::focusWidget(), f.button(809));
        // The stored code is unchanged, so the key press moved the focus without also adding a
        // tab.
        QCOMPARE(f.menu.entry(0).code, Crlf("Tidewarden.DisplayMenuEntry(\"Item 1\");\n"));
    }

    // The code is shown in the fixed-pitch font once the page is seen.
    void codeShowsInTheFixedPitchFont() {
        MenuPageFixture f;
        f.page.show();
        QVERIFY(QTest::qWaitForWindowExposed(&f.page));
        QCOMPARE(f.code()->font(), QFontDatabase::systemFont(QFontDatabase::FixedFont));
    }

    // Lowering the count keeps the entries above it; raising it brings them back.
    void countChangeKeepsTheEntries() {
        MenuPageFixture f;
        f.Enable();
        f.entries()->setCurrentIndex(5);
        // The sixth entry gets a text of its own, so that its return after the count has gone down
        // and up again can be recognized.
        f.label()->setText("Sixth");
        // Index 1 means a count of 2. Entry 6, on display until now, is no longer listed, so the
        // page falls back to the first entry.
        f.count()->setCurrentIndex(1);
        QCOMPARE(f.features.customMenuEntryCount(), 2);
        QCOMPARE(f.entries()->count(), 2);
        QCOMPARE(f.entries()->currentIndex(), 0);
        QCOMPARE(f.label()->text(), QString("Item 1"));
        // Index 8 means a count of 9, which puts the sixth entry back in the list with its text.
        f.count()->setCurrentIndex(8);
        QCOMPARE(f.features.customMenuEntryCount(), 9);
        QCOMPARE(f.entries()->count(), 9);
        f.entries()->setCurrentIndex(5);
        QCOMPARE(f.label()->text(), QString("Sixth"));
    }

    void resetMenuAsks_data() {
        QTest::addColumn<bool>("answer");
        QTest::newRow("yes") << true;
        QTest::newRow("no") << false;
    }
    void resetMenuAsks() {
        QFETCH(bool, answer);
        MenuPageFixture f;
        f.Enable();
        // The count becomes 3 and the label "Mine", both unlike the defaults. A reset and a
        // declined reset therefore leave clearly different results.
        f.count()->setCurrentIndex(2);
        f.label()->setText("Mine");
        f.prompter.ExpectQuestion(kResetQuestion, answer);
        QTest::mouseClick(f.button(805), Qt::LeftButton);
        QCOMPARE(f.prompter.shown().size(), std::size_t{1});
        QCOMPARE(f.prompter.shown()[0].icon, MessageIcon::Question);
        // Yes restores the count of 6 and the default texts in the page, the features and the menu
        // together; No must leave all three as they were.
        if (answer) {
            QCOMPARE(f.count()->currentText(), QString("6"));
            QCOMPARE(f.features.customMenuEntryCount(), 6);
            QCOMPARE(f.entries()->count(), 6);
            QCOMPARE(f.label()->text(), QString("Item 1"));
            QCOMPARE(f.menu.entry(0).label, "Item 1");
        } else {
            QCOMPARE(f.count()->currentText(), QString("3"));
            QCOMPARE(f.features.customMenuEntryCount(), 3);
            QCOMPARE(f.label()->text(), QString("Mine"));
            QCOMPARE(f.menu.entry(0).label, "Mine");
        }
    }

    void loadSimpleMenuWithTheFeatures() {
        FeatureSet start;
        // The features decide which entries the simple menu gets. With salinity off and the date
        // and version entries on, there are seven, with a PH calibration but none for salinity.
        start.Set(Feature::SALINITYEXPANSION, false);
        start.Set(Feature::DateTimeSetup, true);
        start.Set(Feature::VersionMenu, true);
        MenuPageFixture f(start);
        f.Enable();
        // The first answer is No, so the six default entries must still be there before the second
        // try replaces them.
        f.prompter.ExpectQuestion(kSimpleQuestion, false);
        QTest::mouseClick(f.button(804), Qt::LeftButton);
        QCOMPARE(f.entries()->count(), 6);
        QCOMPARE(f.label()->text(), QString("Item 1"));

        f.prompter.ExpectQuestion(kSimpleQuestion, true);
        QTest::mouseClick(f.button(804), Qt::LeftButton);
        QCOMPARE(f.prompter.shown().back().icon, MessageIcon::Question);
        QCOMPARE(f.count()->currentText(), QString("7"));
        // The entry count is part of the replacement: it goes from 6 to 7 in the list and in the
        // feature set.
        QCOMPARE(f.features.customMenuEntryCount(), 7);
        QCOMPARE(f.Shown(), (QStringList{
                                "Menu Entry 1: Feeding | Tidewarden.FeedingModeStart();\n",
                                "Menu Entry 2: Water Change | Tidewarden.WaterChangeModeStart();\n",
                                "Menu Entry 3: ATO Clear | Tidewarden.ATOClear();\n"
                                "Tidewarden.DisplayMenuEntry(\"Clear ATO Timeout\");",
                                "Menu Entry 4: Overheat Clear | Tidewarden.OverheatClear();\n"
                                "Tidewarden.DisplayMenuEntry(\"Clear Overheat\");",
                                "Menu Entry 5: PH Calibration | Tidewarden.SetupCalibratePH();\n"
                                "Tidewarden.DisplayedMenu = ALT_SCREEN_MODE;\n",
                                "Menu Entry 6: Date / Time | Tidewarden.SetupDateTime();\n"
                                "Tidewarden.DisplayedMenu = ALT_SCREEN_MODE;\n",
                                "Menu Entry 7: Version | Tidewarden.DisplayVersion();\n",
                            }));
        // Showing the entries stored nothing new.
        QCOMPARE(
            f.menu.entry(2).code,
            Crlf("Tidewarden.ATOClear();\nTidewarden.DisplayMenuEntry(\"Clear ATO Timeout\");"));
    }

    // Clear Function empties the code as one edit step, so Undo brings it back.
    void clearFunctionCanBeUndone() {
        MenuPageFixture f;
        f.Enable();
        QTest::mouseClick(f.button(807), Qt::LeftButton);
        QCOMPARE(f.code()->toPlainText(), QString());
        QCOMPARE(f.menu.entry(0).code, "");
        // Both the clearing and the undo have to reach the menu entry, so the stored code follows
        // every change of the edit and not only typed keys.
        f.code()->undo();
        QCOMPARE(f.code()->toPlainText(), QString("Tidewarden.DisplayMenuEntry(\"Item 1\");\n"));
        QCOMPARE(f.menu.entry(0).code, Crlf("Tidewarden.DisplayMenuEntry(\"Item 1\");\n"));
    }

    // The pop-up opens at the button's bottom left corner with its submenus and
    // items in order.
    void predefinedFunctionsPopUp() {
        MenuPageFixture f;
        f.page.show();
        QVERIFY(QTest::qWaitForWindowExposed(&f.page));
        f.Enable();
        QPushButton* button = f.button(809);
        QTest::mouseClick(button, Qt::LeftButton);
        QVERIFY(f.snippets()->isVisible());
        // The button's own bottom left corner is (0, height), mapped to screen coordinates because
        // a pop-up's geometry is given in those.
        QCOMPARE(f.snippets()->geometry().topLeft(),
                 button->mapToGlobal(QPoint(0, button->height())));
        // Flattens the pop-up into one line per top-level action. A submenu becomes "Start >
        // Feeding Mode 3001, Water Change 3002" and a plain item becomes "Display Version 3000",
        // so one comparison covers texts, numbers and order.
        QStringList layout;
        for (QAction* action : f.snippets()->actions()) {
            QString line = action->text();
            if (action->menu()) {
                QStringList items;
                for (QAction* item : action->menu()->actions()) {
                    items << item->text() + " " + item->objectName();
                }
                line += " > " + items.join(", ");
            } else {
                line += " " + action->objectName();
            }
            layout << line;
        }
        QCOMPARE(layout,
                 (QStringList{
                     "Start > Feeding Mode 3001, Water Change 3002",
                     "Clear > ATO 3003, Overheat 3004", "Calibrate > PH 3006, Salinity 3007",
                     "Lights > Turn On 3009, Turn Off 3010", "Set Date / Time 3008",
                     "Display Text Entry 3005", "Display Version 3000", "Reset Watchdog 3011"}));
        f.snippets()->close();
    }

    // Alt+P presses "&Predefined Functions".
    void mnemonicOpensThePopUp() {
        MenuPageFixture f;
        f.page.show();
        // Shortcuts such as Alt+P reach only the active window, so being exposed is not enough
        // here.
        QApplication::setActiveWindow(&f.page);
        QVERIFY(QTest::qWaitForWindowActive(&f.page));
        f.Enable();
        // The focus is put on another control, so that only the mnemonic can open the pop-up.
        f.label()->setFocus();
        QTest::keyClick(&f.page, Qt::Key_P, Qt::AltModifier);
        // Polls for the pop-up, since it may open a little after the key press has returned.
        QTRY_VERIFY(f.snippets()->isVisible());
        f.snippets()->close();
    }

    // Each choice appends its snippet at the end, wherever the caret is.
    void snippetsAppendAtTheEnd() {
        MenuPageFixture f;
        f.Enable();
        // With the caret at the start, a snippet inserted at the caret would land before the
        // default line and fail the comparison.
        f.code()->moveCursor(QTextCursor::Start);
        f.Choose("3009");
        f.Choose("3009");
        // The default line is followed by the block twice, since the same choice was made twice:
        // repeated snippets are added again and not merged.
        const QString expected =
            "Tidewarden.DisplayMenuEntry(\"Item 1\");\n" + QString(kLightsOnBlock) + kLightsOnBlock;
        QCOMPARE(f.code()->toPlainText(), expected);
        QCOMPARE(f.menu.entry(0).code, Crlf(expected.toStdString()));
        // The caret is moved back once more, so the last snippet has to find the end after earlier
        // appends too.
        f.code()->moveCursor(QTextCursor::Start);
        f.Choose("3000");
        QVERIFY(f.code()->toPlainText().endsWith(
            "Tidewarden.Relay.Write();\nTidewarden.DisplayVersion();\n"));
    }

    // Very long pasted texts are kept whole.
    void longTextsAreKept() {
        MenuPageFixture f;
        f.Enable();
        // Longer than the 32767 characters a QLineEdit holds by default, so the page has to raise
        // that limit or the label would be cut.
        const QString label(100000, QChar('L'));
        QString code;
        for (int line = 0; line < 20000; ++line) {
            code += QString("Tidewarden.DisplayMenuEntry(\"%1\");\n").arg(line);
        }
        // The clipboard holds one text at a time, so it is set again before the second paste.
        QApplication::clipboard()->setText(label);
        f.label()->selectAll();
        f.label()->paste();
        QApplication::clipboard()->setText(code);
        f.code()->selectAll();
        f.code()->paste();
        QCOMPARE(f.menu.entry(0).label.size(), std::size_t{100000});
        QCOMPARE(f.menu.entry(0).code, Crlf(code.toStdString()));
        // Leaving the entry and returning makes the page fill both edits from the menu, so the
        // long texts are checked on the way back as well.
        f.entries()->setCurrentIndex(1);
        f.entries()->setCurrentIndex(0);
        QCOMPARE(f.label()->text(), label);
        QCOMPARE(f.code()->toPlainText(), code);
    }

    // After the features changed elsewhere the page follows them; the entry
    // list matches the count, and the entry on display stays while in use.
    void redrawFollowsTheFeatures() {
        MenuPageFixture f;
        // The second entry is picked from code while the list is still disabled for the user, to
        // see whether Redraw keeps it.
        f.entries()->setCurrentIndex(1);
        // Changed in the feature set itself, so the page knows nothing of it until Redraw.
        f.features.Set(Feature::CUSTOM_MENU, true);
        f.features.SetCustomMenuEntryCount(3);
        f.page.Redraw();
        QVERIFY(f.enable()->isChecked());
        QVERIFY(f.code()->isEnabled());
        QCOMPARE(f.count()->currentText(), QString("3"));
        QCOMPARE(f.entries()->count(), 3);
        // Index 1 is still within the three entries, so the choice is kept.
        QCOMPARE(f.entries()->currentIndex(), 1);
        QCOMPARE(f.label()->text(), QString("Item 2"));

        // Leaves the custom menu off with a count of 1, as the checks below show. The second entry
        // then no longer exists, so the page falls back to the first.
        f.features.ClearForImport();
        f.page.Redraw();
        QVERIFY(!f.enable()->isChecked());
        QCOMPARE(f.count()->currentText(), QString("1"));
        QCOMPARE(f.entries()->count(), 1);
        QCOMPARE(f.label()->text(), QString("Item 1"));
    }

    // Tab follows the layout, and each edit and list is named by its label.
    void keyboardOrderAndNames() {
        MenuPageFixture f;
        // Disabled controls cannot take the focus, so the page is enabled before the order is
        // collected.
        f.Enable();
        QStringList order;
        QWidget* widget = f.enable();
        // The focus chain is a ring, so the walk starts at the check box and ends on coming back
        // to it. Widgets that Tab would skip, such as labels and disabled controls, are left out.
        do {
            if (widget->focusPolicy() & Qt::TabFocus && widget->isEnabled()) {
                order << widget->objectName();
            }
            widget = widget->nextInFocusChain();
        } while (widget != f.enable());
        QCOMPARE(order,
                 (QStringList{"800", "802", "803", "806", "801", "809", "807", "805", "804"}));
        QCOMPARE(LabelName(f.count()), QString("Menu Entries:"));
        QCOMPARE(LabelName(f.label()), QString("Menu Label:"));
        QCOMPARE(LabelName(f.code()), QString("Enter menu code below:"));
        QCOMPARE(f.button(809)->text(), QString("&Predefined Functions"));
        // A button with autoDefault on can be pressed by Enter while the focus is in another
        // control of a dialog, so each one must have it off.
        for (QPushButton* button : f.page.findChildren<QPushButton*>()) {
            QVERIFY(!button->autoDefault());
        }
    }
};

TWGEN_UI_TEST_MAIN(TWCustomMenuPageTest)
#include "TWCustomMenuPageTest.moc"
