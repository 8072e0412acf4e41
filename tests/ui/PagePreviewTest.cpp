// SPDX-License-Identifier: GPL-3.0-or-later
#include <QTreeWidget>
#include <QTreeWidgetItemIterator>

#include "UiTestMain.h"
#include "adapters/LineDiffer.h"
#include "features/FeatureCommands.h"
#include "features/FeatureSet.h"
#include "features/FeaturesHeader.h"
#include "features/ui/TWFeaturesPage.h"
#include "stdlib/ui/TWStdPage.h"
#include "support/TestServices.h"
#include "widgets/NumberEdit.h"

namespace {

// The changed lines of a file's differences, marked '-' or '+'.
QStringList Changes(const PreviewedFile& file) {
    QStringList changes;
    // An added line "#define WDT" comes out as "+#define WDT"; lines that are the same on both
    // sides are left out.
    for (const DiffLine& line : DiffPreviewedFile(file)) {
        if (line.change != LineChange::Unchanged) {
            changes << QString::fromStdString((line.change == LineChange::Added ? "+" : "-") +
                                              line.text);
        }
    }
    return changes;
}

}  // namespace

// The pages' previews: built from the page as it is, which stays as it was.
class PagePreviewTest : public QObject {
    Q_OBJECT

private Q_SLOTS:
    void oneTickedBoxIsTheOneLineTheHeaderWouldChange() {
        TestServices t;
        FeatureSet features;
        // The header is written first, from the same features the page will show. Without it the
        // preview would differ from the disk by more than the one tick.
        QVERIFY(
            SaveFeatures(features, t.arduino.paths.LibrariesFolder, t.clock, t.prompter, t.files)
                .written);
        const std::string header = FeaturesHeaderPath(t.arduino.paths.LibrariesFolder);
        const std::string installed = ReadFile(header);
        TWFeaturesPage page(features, t.arduino.paths, t.services);
        auto* tree = page.findChild<QTreeWidget*>(QStringLiteral("2002"));
        QTreeWidgetItem* wdt = nullptr;
        // The iterator walks nested items as well as top-level ones. An item is known by the
        // feature number in its first column's user data, not by its text.
        for (QTreeWidgetItemIterator it(tree); *it; ++it) {
            if ((*it)->data(0, Qt::UserRole).toInt() == FeatureNumber(Feature::WDT)) {
                wdt = *it;
            }
        }
        QVERIFY(wdt);
        tree->setCurrentItem(wdt);
        // Ticks the box through the view's own key handling, as a user would; the key acts on the
        // current item, which is why that is set first.
        QTest::keyClick(tree, Qt::Key_Space);
        QCOMPARE(wdt->checkState(0), Qt::Checked);

        const GenerationPreview preview = page.Preview();
        QVERIFY(preview.built);
        QCOMPARE(preview.files.size(), std::size_t{1});
        QCOMPARE(Changes(preview.files[0]), QStringList{QStringLiteral("+#define WDT")});
        // The tick lives only in the page's tree. Building the preview must neither carry it into
        // the feature set nor clear it from the tree, and the header on disk must stay byte for
        // byte as it was.
        QVERIFY(!features.IsOn(Feature::WDT));
        QCOMPARE(wdt->checkState(0), Qt::Checked);
        QCOMPARE(ReadFile(header), installed);
        QVERIFY(t.prompter.shown().empty());
        QVERIFY(!t.store.written());
    }

    void aStandardNumberOutOfRangeIsReportedAndFocused() {
        // The sketch's name comes from this clock: 2 January 2012 at 9:30 gives
        // TW_010212_0930.pde, with month, day and two-digit year before the time.
        TestServices t(FixedClock(2012, 1, 2, 9, 30));
        t.arduino.standardMode = true;
        // References, not copies, so the checks at the end see whatever the previews may have
        // changed in the records.
        const StdConfig& config = t.records.standard;
        const StdSession& session = t.records.standardSession;
        TWStdPage page(t.records, t.services);
        page.show();
        // A widget has focus only in an active window, so the hasFocus() check below depends on
        // this wait.
        QVERIFY(QTest::qWaitForWindowActive(&page));

        const GenerationPreview good = page.Preview();
        QVERIFY(good.built);
        QCOMPARE(good.files[0].name, std::string("TW_010212_0930.pde"));
        QVERIFY(good.files[0].comparedPath.empty());

        auto* feeding = page.findChild<NumberEdit*>(QStringLiteral("619"));
        // Selecting all and deleting empties the field first; otherwise the digits would join the
        // number already there. 3601 is one above the highest number allowed.
        feeding->selectAll();
        QTest::keyClick(feeding, Qt::Key_Delete);
        QTest::keyClicks(feeding, QStringLiteral("3601"));
        const int feedingBefore = config.number(StdNumber::Feeding);
        // Moves the focus elsewhere, so that finding it on the feeding field afterwards proves
        // that Preview() put it there.
        page.findChild<QWidget*>(QStringLiteral("621"))->setFocus();
        const GenerationPreview bad = page.Preview();
        QVERIFY(!bad.built);
        QVERIFY(bad.files.empty());
        // A single message in all, so the good preview before it must have shown none.
        QCOMPARE(t.prompter.messages(),
                 std::vector<std::string>{"Please enter an integer between 0 and 3600."});
        QVERIFY(feeding->hasFocus());
        QCOMPARE(feeding->text(), QStringLiteral("3601"));
        QCOMPARE(config.number(StdNumber::Feeding), feedingBefore);
        // Not even the preview that was built may be recorded as the last sketch.
        QCOMPARE(session.lastSketch.baseName, std::string());
        QVERIFY(!t.store.written());
    }
};

TWGEN_UI_TEST_MAIN(PagePreviewTest)
#include "PagePreviewTest.moc"
