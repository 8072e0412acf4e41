// SPDX-License-Identifier: GPL-3.0-or-later
#include "features/ui/TWFeaturesPage.h"

#include <QAccessible>
#include <QComboBox>
#include <QLabel>
#include <QTreeWidget>
#include <QTreeWidgetItemIterator>
#include <algorithm>

#include "UiTestMain.h"
#include "features/FeatureCommands.h"
#include "features/FeatureSet.h"
#include "features/FeatureTree.h"
#include "features/MenuRules.h"
#include "shell/ArduinoPaths.h"
#include "support/FeaturesHeaderText.h"
#include "support/TestServices.h"

namespace {

// A Features page on its own feature set, with a libraries folder of its own.
struct FeaturesPageFixture {
    // With no argument the page starts from the default features, which are the seven ticks in
    // kDefaultTicks.
    explicit FeaturesPageFixture(FeatureSet start = {}) : features(std::move(start)) {}

    // Has to be declared first: the paths below refer into it and the page takes its services, so
    // it must be built before them and destroyed after them.
    TestServices t{FixedClock(2012, 1, 29, 14, 5)};
    const ArduinoPaths& paths = t.arduino.paths;
    FeatureSet features;
    TWFeaturesPage page{features, paths, t.services};

    QTreeWidget* tree() const { return page.findChild<QTreeWidget*>("2002"); }
    QLabel* description() const { return page.findChild<QLabel*>("2001"); }
    QLabel* countLabel() const { return page.findChild<QLabel*>("1034"); }
    QComboBox* countList() const { return page.findChild<QComboBox*>("1035"); }

    // Searches the whole tree for the exact label. Null means that no item or more than one has
    // it, so a test never works on an ambiguous item by chance.
    QTreeWidgetItem* Item(const QString& label) const {
        const QList<QTreeWidgetItem*> found =
            tree()->findItems(label, Qt::MatchExactly | Qt::MatchRecursive);
        return found.size() == 1 ? found.front() : nullptr;
    }

    // Makes the item current and presses Space on it, as a user ticks a box.
    void Toggle(const QString& label) const {
        QTreeWidgetItem* item = Item(label);
        QVERIFY(item);
        // Space acts on the current item, so this has to come first. The key changes the box in
        // the tree alone; the feature set is not touched until the ticks are stored.
        tree()->setCurrentItem(item);
        QTest::keyClick(tree(), Qt::Key_Space);
    }

    // The labels of the ticked items, in tree order.
    QStringList Ticked() const {
        QStringList labels;
        // Visits parents before their children, including items inside closed groups. Groups have
        // no check state; their empty value reads as 0, which is unchecked, so they are left out.
        for (QTreeWidgetItemIterator it(tree()); *it; ++it) {
            if ((*it)->data(0, Qt::CheckStateRole).toInt() == Qt::Checked) {
                labels << (*it)->text(0);
            }
        }
        return labels;
    }

    // Reads the file that Save is expected to write, under the fixture's own libraries folder.
    std::string WrittenHeader() const {
        return ReadFile(paths.LibrariesFolder + "/Tidewarden_Features/Tidewarden_Features.h");
    }
};

// A set that differs from the defaults in many ticks and in the count, so a redraw or a reset is
// plain to see.
FeatureSet AllOn() {
    FeatureSet features;
    // Feature numbers start at 1 and run up to and including kFeatureCount.
    for (int number = 1; number <= kFeatureCount; ++number) {
        features.SetFlag(number, 1);
    }
    // The count is a value of its own beside the flags, so it is set separately.
    features.SetExpansionRelayCount(5);
    return features;
}

// The widget's own accessible name, or an empty string if it has no accessible interface.
QString AccessibleName(QWidget* widget) {
    QAccessibleInterface* accessible = QAccessible::queryAccessibleInterface(widget);
    return accessible ? accessible->text(QAccessible::Name) : QString();
}

// The name of the label a screen reader announces with the widget (here a
// list's own name is its current item).
QString LabelName(QWidget* widget) {
    QAccessibleInterface* accessible = QAccessible::queryAccessibleInterface(widget);
    const auto labels = accessible ? accessible->relations(QAccessible::Label)
                                   : QList<QPair<QAccessibleInterface*, QAccessible::Relation>>();
    // Just one label counts as an answer; none or several give an empty string.
    return labels.size() == 1 ? labels[0].first->text(QAccessible::Name) : QString();
}

// Listed in tree order, because the result of Ticked() is compared with it item by item.
const QStringList kDefaultTicks{
    "Wifi",         "Date / Time Setup", "Simple Menu",       "Display Images",
    "Version Menu", "Display LED PWM",   "Direct Temp Sensor"};

}  // namespace

// The tree, its descriptions and count, the ticks stored and shown, Save and
// the reset commands of the Features tab.
class TWFeaturesPageTest : public QObject {
    Q_OBJECT

private Q_SLOTS:
    // Items as the tree table orders them, feature numbers in the user role,
    // the groups opened, check boxes only on features and never following
    // their children (the boxes the ticked Simple Menu greys out cannot be
    // ticked); the root selected with the default description.
    void treeIsBuiltFromTheTable() {
        FeaturesPageFixture f;
        std::vector<int> greyed;
        for (const ForcedOffFeature& forced : MenuRulesForcedOff(false, true)) {
            greyed.push_back(FeatureNumber(forced.feature));
        }
        const std::vector<FeatureTreeItem>& table = FeatureTree();
        std::size_t row = 0;
        for (QTreeWidgetItemIterator it(f.tree()); *it; ++it, ++row) {
            QTreeWidgetItem* item = *it;
            QVERIFY(row < table.size());
            QCOMPARE(item->text(0), QString::fromUtf8(table[row].label.data(),
                                                      qsizetype(table[row].label.size())));
            QCOMPARE(item->data(0, Qt::UserRole).toInt(), table[row].number);
            QCOMPARE(item->isExpanded(), table[row].expanded);
            const bool feature = table[row].number > 0;
            QCOMPARE(item->flags().testFlag(Qt::ItemIsUserCheckable),
                     feature && std::ranges::count(greyed, table[row].number) == 0);
            QCOMPARE(item->data(0, Qt::CheckStateRole).isValid(), feature);
            QVERIFY(!item->flags().testFlag(Qt::ItemIsAutoTristate));
        }
        QCOMPARE(row, table.size());
        QCOMPARE(f.tree()->topLevelItemCount(), 1);
        QCOMPARE(f.tree()->currentItem(), f.tree()->topLevelItem(0));
        QCOMPARE(f.description()->text(), QString("Click on features to get descriptions."));
        QVERIFY(f.countLabel()->isHidden());
        QVERIFY(f.countList()->isHidden());
        QCOMPARE(f.Ticked(), kDefaultTicks);
        QCOMPARE(f.countList()->count(), 9);
        QCOMPARE(f.countList()->itemText(8), QString("8"));
    }

    // A ticked group cannot exist: toggling a group's box does nothing, and
    // its children keep their ticks.
    void groupsHaveNoBoxToTick() {
        FeaturesPageFixture f;
        f.Toggle("Menu System");
        f.Toggle("Features");
        QCOMPARE(f.Ticked(), kDefaultTicks);
    }

    // The last column says whether the count widgets show for the item. It also says how the
    // description is compared: in full when false, by its ending when true.
    void selectionShowsDescriptionAndCount_data() {
        QTest::addColumn<QString>("item");
        QTest::addColumn<QString>("description");
        QTest::addColumn<bool>("count");
        QTest::newRow("root") << "Features"
                              << "Click on features to get descriptions." << false;
        QTest::newRow("group") << "Setup Menus"
                               << "Click on features to get descriptions." << false;
        QTest::newRow("a feature")
            << "ORP"
            << "ORP Expansion module\n\nEnable if you have the ORP module" << false;
        QTest::newRow("CR LF shown as line breaks")
            << "Remove All Lights"
            << "This feature will remove all lighting functionality from the controller.  It is "
               "the equivalent to disabling MetalHalideSetup, StandardLightSetup, and "
               "DisplayLEDPWM.  This will OVERRIDE any of these features.\n\nSo use caution "
               "when enabling this feature."
            << false;
        QTest::newRow("expansion relays")
            << "Expansion Relays"
            << "\n\nApproximately 530 bytes are needed for this feature." << true;
    }
    void selectionShowsDescriptionAndCount() {
        QFETCH(QString, item);
        QFETCH(QString, description);
        QFETCH(bool, count);
        FeaturesPageFixture f;
        // The root is already current in a new page, and choosing it again would change nothing.
        // Going to another item first makes every row a real change of selection.
        f.tree()->setCurrentItem(f.Item("Wifi"));
        f.tree()->setCurrentItem(f.Item(item));
        // The whole text where it is quoted in full, else its quoted end.
        QVERIFY2(f.description()->text().endsWith(description),
                 qPrintable(f.description()->text()));
        // In the expansion relays row the text must be longer than the quoted end, so equality has
        // to be false there and true in the other rows.
        QCOMPARE(f.description()->text() == description, !count);
        QCOMPARE(f.countLabel()->isHidden(), !count);
        QCOMPARE(f.countList()->isHidden(), !count);
    }

    // Moving on from "Expansion Relays" by keyboard hides the count again.
    void leavingExpansionRelaysHidesTheCount() {
        FeaturesPageFixture f;
        f.tree()->setCurrentItem(f.Item("Expansion Relays"));
        QVERIFY(!f.countList()->isHidden());
        // Moves the selection the way a user does, with no click on an item, so the page has to
        // react to the change of current item.
        QTest::keyClick(f.tree(), Qt::Key_Down);
        QCOMPARE(f.tree()->currentItem(), f.Item("PWM"));
        QVERIFY(f.countLabel()->isHidden());
        QVERIFY(f.countList()->isHidden());
        QVERIFY(f.description()->text().endsWith("Approximately 630 bytes to have this feature"));
    }

    // The count is set at once and "Expansion Relays" follows it; ticks the
    // user changed elsewhere are kept until they are stored.
    void pickingACountTicksExpansionRelays() {
        FeaturesPageFixture f;
        // Wifi is on by default, so this clears its box while the set still has it on.
        f.Toggle("Wifi");
        f.tree()->setCurrentItem(f.Item("Expansion Relays"));
        // Index 3 is a count of 3, which turns RelayExp on in the set and ticks its box.
        f.countList()->setCurrentIndex(3);
        QCOMPARE(f.features.expansionRelayCount(), 3);
        QVERIFY(f.features.IsOn(Feature::RelayExp));
        QVERIFY(f.Ticked().contains("Expansion Relays"));
        // Wifi stays unticked because the page updates the one box that belongs to the count. A
        // full redraw would bring the tick back from the set, where Wifi is still on.
        QVERIFY(!f.Ticked().contains("Wifi"));
        QVERIFY(f.features.IsOn(Feature::wifi));

        // A count of 0 turns the feature and its box off again.
        f.countList()->setCurrentIndex(0);
        QCOMPARE(f.features.expansionRelayCount(), 0);
        QVERIFY(!f.features.IsOn(Feature::RelayExp));
        QVERIFY(!f.Ticked().contains("Expansion Relays"));
        QVERIFY(!f.Ticked().contains("Wifi"));
    }

    // Ticks change nothing until stored; storing writes every feature item and
    // leaves the features that have none.
    void ticksReachTheSetWhenStored() {
        FeatureSet start;
        // ATOSetup has no item in the tree, so storing the ticks must leave it on.
        start.Set(Feature::ATOSetup, true);
        FeaturesPageFixture f(start);
        // One box turned on, one turned off, and one that is tied to the count, so each kind of
        // change is stored once.
        f.Toggle("Watchdog Timer");
        f.Toggle("Wifi");
        f.Toggle("Expansion Relays");
        // Before storing, the set still holds the old values.
        QVERIFY(!f.features.IsOn(Feature::WDT));
        QVERIFY(f.features.IsOn(Feature::wifi));

        f.page.StoreToFeatureSet();
        QVERIFY(f.features.IsOn(Feature::WDT));
        QVERIFY(!f.features.IsOn(Feature::wifi));
        QVERIFY(f.features.IsOn(Feature::ATOSetup));
        // A ticked box with the count at 0 is stored as such.
        QVERIFY(f.features.IsOn(Feature::RelayExp));
        QCOMPARE(f.features.expansionRelayCount(), 0);
        QCOMPARE(f.features.Flag(FeatureNumber(Feature::WDT)), 1);
    }

    // Showing the set again replaces every tick and the count; the four boxes
    // the ticked Custom Menu greys out show unticked and keep their flags.
    void redrawShowsTheSet() {
        FeaturesPageFixture f;
        f.Toggle("Wifi");
        f.features = AllOn();
        f.page.Redraw();
        QCOMPARE(f.Ticked().size(), 33 - 4);
        QCOMPARE(f.countList()->currentText(), QString("5"));
        QCOMPARE(f.features.expansionRelayCount(), 5);
        f.page.StoreToFeatureSet();
        QCOMPARE(f.features.BuildDefineList(), AllOn().BuildDefineList());
    }

    // While a menu is ticked, the boxes of the features its rule leaves out
    // of Generate show unticked, cannot be ticked and name the rule in their
    // tooltip; every other box is as the set has it.
    void menuRulesGreyOutTheirFeatures_data() {
        QTest::addColumn<bool>("customMenu");
        QTest::addColumn<bool>("simpleMenu");
        QTest::addColumn<QStringList>("greyed");
        QTest::addColumn<QString>("rule");
        const QStringList setup{"Overheat Setup", "Dosing Repeat Setup", "Setup Extras"};
        QTest::newRow("simple menu") << false << true << setup << "Simple Menu";
        // In tree order: the setup screens come before the menus.
        const QStringList custom = setup + QStringList{"Simple Menu"};
        QTest::newRow("custom menu") << true << false << custom << "Custom Menu";
        QTest::newRow("both menus") << true << true << custom << "Custom Menu";
        QTest::newRow("no menu") << false << false << QStringList{} << "";
    }
    void menuRulesGreyOutTheirFeatures() {
        QFETCH(bool, customMenu);
        QFETCH(bool, simpleMenu);
        QFETCH(QStringList, greyed);
        QFETCH(QString, rule);
        FeatureSet start = AllOn();
        start.Set(Feature::CUSTOM_MENU, customMenu);
        start.Set(Feature::SIMPLE_MENU, simpleMenu);
        FeaturesPageFixture f(start);
        QStringList seen;
        for (QTreeWidgetItemIterator it(f.tree()); *it; ++it) {
            QTreeWidgetItem* item = *it;
            const int number = item->data(0, Qt::UserRole).toInt();
            if (number == 0) {
                continue;
            }
            const bool open = item->flags().testFlag(Qt::ItemIsUserCheckable);
            if (!open) {
                seen << item->text(0);
                QVERIFY2(item->toolTip(0).startsWith(rule + " is ticked: "),
                         qPrintable(item->toolTip(0)));
                QVERIFY(item->toolTip(0).endsWith("Untick " + rule + " to choose it."));
            } else {
                QVERIFY2(item->toolTip(0).isEmpty(), qPrintable(item->text(0)));
            }
            QCOMPARE(item->checkState(0),
                     open && f.features.IsOn(number) ? Qt::Checked : Qt::Unchecked);
        }
        QCOMPARE(seen, greyed);
    }

    // What the user ticks is kept under the rule: a greyed box cannot be
    // ticked, says why when selected, and is stored and saved as ticked; it
    // shows ticked again once the menu that greyed it is cleared.
    void ticksComeBackWhenTheRuleIsLifted() {
        FeaturesPageFixture f;
        f.Toggle("Simple Menu");
        f.Toggle("Overheat Setup");
        f.Toggle("Simple Menu");
        QVERIFY(!f.Ticked().contains("Overheat Setup"));
        f.Toggle("Overheat Setup");
        QVERIFY(!f.Ticked().contains("Overheat Setup"));
        QVERIFY2(f.description()->text().endsWith(f.Item("Overheat Setup")->toolTip(0)),
                 qPrintable(f.description()->text()));
        QVERIFY(f.description()->text().contains("150.0F"));

        f.Toggle("Custom Menu");
        QVERIFY(!f.Ticked().contains("Simple Menu"));
        QVERIFY(f.Item("Overheat Setup")->toolTip(0).startsWith("Custom Menu is ticked"));
        QVERIFY(f.Item("Simple Menu")->toolTip(0).startsWith("Custom Menu is ticked"));
        f.Toggle("Custom Menu");
        QVERIFY(f.Ticked().contains("Simple Menu"));
        QVERIFY(f.Item("Simple Menu")->toolTip(0).isEmpty());
        QVERIFY(!f.Ticked().contains("Overheat Setup"));

        // The header is written as before the boxes were greyed out.
        QVERIFY(f.page.Generate({}).written);
        QVERIFY(f.features.IsOn(Feature::OverheatSetup));
        QVERIFY(f.WrittenHeader().find("#define OverheatSetup\r\n") != std::string::npos);
        QVERIFY(!f.Ticked().contains("Overheat Setup"));

        f.Toggle("Simple Menu");
        QVERIFY(f.Ticked().contains("Overheat Setup"));
        QVERIFY(f.Item("Overheat Setup")->flags().testFlag(Qt::ItemIsUserCheckable));
        QVERIFY(f.Item("Overheat Setup")->toolTip(0).isEmpty());
    }

    void allDefaultsTicksTheSevenDefaults() {
        FeaturesPageFixture f(AllOn());
        QCOMPARE(f.countList()->currentText(), QString("5"));
        f.page.ShowDefaults();
        QCOMPARE(f.Ticked(), kDefaultTicks);
        QCOMPARE(f.countList()->currentText(), QString("0"));
        QCOMPARE(f.features.BuildDefineList(), Crlf(kDefaultFeatureDefines));
    }

    void savedValuesShowTheStore() {
        FeaturesPageFixture f;
        f.t.store.WriteInt("Features", "WDT", 1);
        f.t.store.WriteInt("Features", "wifi", 0);
        f.t.store.WriteInt("Features", "ExpRelayQty", 3);
        f.page.ShowSavedValues();
        QVERIFY(f.Ticked().contains("Watchdog Timer"));
        QVERIFY(!f.Ticked().contains("Wifi"));
        QVERIFY(f.Ticked().contains("Expansion Relays"));
        QCOMPARE(f.countList()->currentText(), QString("3"));
    }

    void importShowsTheCountAndTheTick() {
        FeaturesPageFixture f;
        const std::string header = f.t.root / "imported.h";
        // The header names expansion relays alone, so the default ticks must be gone after the
        // import and this one box left.
        WriteFile(header, Crlf("#define RelayExp\n#define InstalledRelayExpansionModules 5\n"));
        // The file is asked for during the import, so the choice has to be scripted first.
        f.t.prompter.ExpectFileChoice(header);
        // The import works on the feature set; the callback lets the page show the result.
        ImportFeaturesFile(f.features, f.t.prompter, [&f] { f.page.Redraw(); });
        QCOMPARE(f.countList()->currentText(), QString("5"));
        QCOMPARE(f.Ticked(), QStringList{"Expansion Relays"});
        QCOMPARE(f.t.prompter.messages(),
                 std::vector<std::string>{"Successfully imported features"});
    }

    // Save stores the ticks and writes the header; the relay-derived features
    // go only when a menu option is ticked.
    void saveWritesTheHeader_data() {
        QTest::addColumn<bool>("simpleMenu");
        QTest::addColumn<QString>("defines");
        QTest::newRow("simple menu ticked") << true << QString::fromUtf8(kDefaultFeatureDefines);
        QTest::newRow("no menu option") << false
                                        << "#define DisplayImages\n"
                                           "#define DosingPumpSetup\n"
                                           "#define WavemakerSetup\n"
                                           "#define DateTimeSetup\n"
                                           "#define VersionMenu\n"
                                           "#define ATOSetup\n"
                                           "#define MetalHalideSetup\n"
                                           "#define DirectTempSensor\n"
                                           "#define DisplayLEDPWM\n"
                                           "#define wifi\n"
                                           "#define SingleATOSetup\n"
                                           "#define StandardLightSetup\n";
    }
    void saveWritesTheHeader() {
        QFETCH(bool, simpleMenu);
        QFETCH(QString, defines);
        FeatureSet start;
        start.Set(Feature::SIMPLE_MENU, false);
        for (Feature derived : kRelayDerivedFeatures) {
            start.Set(derived, true);
        }
        FeaturesPageFixture f(start);
        if (simpleMenu) {
            f.Toggle("Simple Menu");
        }
        QVERIFY(f.page.Generate({}).written);
        QCOMPARE(f.WrittenHeader(), FeaturesHeaderText(defines.toStdString()));
        QVERIFY(f.t.prompter.shown().empty());
        QVERIFY(!f.t.store.written());
    }

    void saveFailureIsShown() {
        FeaturesPageFixture f;
        WriteFile(f.paths.LibrariesFolder, "a file where the folder should be");
        QVERIFY(!f.page.Generate({}).written);
        const std::vector<std::string> messages = f.t.prompter.messages();
        QCOMPARE(messages.size(), std::size_t{1});
        QVERIFY(messages[0].starts_with("Unable to generate Tidewarden_Features.h:\n\n"));
    }

    // The tree grows with the page; the count list is reached by Tab and is
    // named by its label.
    void layoutAndKeyboard() {
        FeaturesPageFixture f;
        f.page.resize(900, 650);
        f.page.show();
        QVERIFY(QTest::qWaitForWindowExposed(&f.page));
        const QSize small = f.tree()->size();
        f.page.resize(1200, 900);
        // The layout follows a resize through the event loop, so the new size may come a moment
        // later and is waited for.
        QTRY_VERIFY(f.tree()->width() > small.width() && f.tree()->height() > small.height());

        // Tab passes over hidden widgets, and the count list is visible for this item.
        f.tree()->setCurrentItem(f.Item("Expansion Relays"));
        f.tree()->setFocus();
        QTest::keyClick(&f.page, Qt::Key_Tab);
        QCOMPARE(QApplication::focusWidget(), f.countList());
        QCOMPARE(LabelName(f.countList()), QString("Number of Expansion Relays Installed:"));
        // The tree is checked by its own name, while the count list above is checked by the label
        // tied to it.
        QCOMPARE(AccessibleName(f.tree()), QString("Features"));
        // A minimum width keeps the tree from being squeezed to nothing in a narrow window.
        QVERIFY(f.tree()->minimumWidth() > 0);
    }
};

// As the class is declared in a source file, the moc output follows it below.
TWGEN_UI_TEST_MAIN(TWFeaturesPageTest)
#include "TWFeaturesPageTest.moc"
